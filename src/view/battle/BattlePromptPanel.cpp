/*
 * Builds the advice window, a text with a link, one button and three stars of which one is lit,
 * from a Look that holds the phone's or the tablet's measures. The link goes to the bag's
 * enhancing and the button just closes. Both end in lowerFlag, which each subclass directs to its
 * own guide model.
 */
#include "view/battle/BattlePromptPanel.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "model/GuideModelLocator.h"
#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "utils/ColorUtil.h"
#include "view/battle/BattlePromptChoice.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tutorial/GuideManager.h"
#include "view/contracts/IBagPanel.h"

namespace {

// The backgrounds are laid 40 above the panel's corner.
constexpr BattlePromptPanelBase::Look phoneLook{
    .backgroundWidth = 500,
    .textWidth = 334,
    .textY = 100,
    .textSize = 24,
    .linkSize = 32,
    .buttonSkin = "huhangstartbtn",
    .star = "battleResultStar",
    .buttonLabelSize = 28,
    .buttonY = 256,
    .starY = 6,
    .starSpacing = 65,
};
constexpr BattlePromptPanelBase::Look tabletLook{
    .backgroundWidth = 360,
    .textWidth = 230,
    .textY = 64,
    .textSize = 13,
    .linkSize = 13,
    .buttonSkin = "webButtonRed",
    .star = "shockStar",
    .buttonLabelSize = 0,
    .buttonY = 146,
    .starY = 0,
    .starSpacing = 30,
};

constexpr std::size_t starCount = 3, litStars = 1;
constexpr const char* enhanceLink = "Strength";
constexpr double lineSpacing = 4;

/// The three pieces are one sentence: English words want a blank between them, Chinese ones none.
std::string spaced(std::string piece) {
    // A last byte below 0x80 is ASCII, so "you" becomes "you ", while a Chinese piece ends in a
    // UTF-8 byte of 0x80 or more and stays as it is. Without the cast such a byte would be
    // negative where char is signed, and would pass the test.
    if (!piece.empty() && static_cast<unsigned char>(piece.back()) < 0x80 && piece.back() != ' ') piece += ' ';
    return piece;
}

std::string adviceMarkup(int textSize, int linkSize) {
    return colored(spaced(tr(574)), 0xFFFFFF, {.size = textSize}) +  // Next stage will be harder.We suggest you
           linked(enhanceLink, colored(spaced(tr(231)), 0x33FF00, {.size = linkSize})) +  // Enhance
           colored(tr(573), 0xFFFFFF, {.size = textSize});                                // To be more powerful
}

}  // namespace

void BattlePromptPanelBase::initPanel() {
    setBackground();
    const double width = look_.backgroundWidth;
    advice = addLabel(
        this, "", {(width - look_.textWidth) / 2, look_.textY, look_.textWidth},
        {.color = 0xFFFFFF, .align = Align::Center, .multiline = true, .touchable = true, .leading = lineSpacing});
    advice->setMarkup(adviceMarkup(look_.textSize, look_.linkSize));
    // The code that comes back is the one adviceMarkup put into the link, so both must use
    // enhanceLink.
    advice->linkActivated.connect(this, [this](const std::string& code) {
        if (code == enhanceLink) enhance();
    });

    gotItButton = add(Button::create(tr(335), {this, &BattlePromptPanelBase::gotIt},  // Got it
                                     {.skin = look_.buttonSkin, .size = look_.buttonLabelSize, .color = 0xFFFFFF}));
    gotItButton->setPosition((width - gotItButton->width()) / 2, look_.buttonY);

    const Ref<Image> star = EmbedResource::getEmbedResource(look_.star);
    const double starWidth = star ? star->width() : 0;
    // Centres the row by its outer edges. With a width of 500, a spacing of 65 and a star 60 wide,
    // it starts at (500 - 60 - 130) / 2 = 155, and the last star ends at 345, again 155 from the
    // edge.
    const double rowLeft = (width - starWidth - look_.starSpacing * (starCount - 1)) / 2;
    for (std::size_t i = 0; i < starCount; ++i)
        stars_.push_back(addPicture(this, look_.star, {rowLeft + look_.starSpacing * double(i), look_.starY}));
    lightStars(litStars);
}

void BattlePromptPanelBase::willShow() { setBackground(); }

void BattlePromptPanelBase::lightStars(std::size_t count) {
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        // Cleared first, so that a star dimmed by an earlier call is lit again when the count has
        // grown.
        stars_[i]->setFilters({});
        if (i >= count) stars_[i]->setFilters({ColorUtil::fadeFilter});
    }
}

void BattlePromptPanelBase::enhance() {
    BasePanel::close();
    Doors::home();
    BagDoor::open(BagDoor::Way::Enhance);
    lowerFlag();
}

void BattlePromptPanelBase::gotIt() {
    close();
    lowerFlag();
}

BattlePromptPanel::BattlePromptPanel() : BattlePromptPanelBase(phoneLook) {}
// BattleResultPanel::showBattlePrompt reads this same flag; left up, it would bring the prompt
// back after the next battle whose return asks for it.
void BattlePromptPanel::lowerFlag() { GuideManager::getInstance()->hasBattlePrompt = false; }

WebBattlePromptPanel::WebBattlePromptPanel() : BattlePromptPanelBase(tabletLook) {}
// The temporary can be made here because BattlePromptChoice, whose constructor is private, names
// this class as its friend.
void WebBattlePromptPanel::lowerFlag() { GuideModelLocator::BattlePromptChoice().chooseBattlePromptRead(); }
