/*
 * Fills one window for whichever lot of a district was tapped. initPanel builds the controls from
 * a Look, the table of places and skins in which phone and tablet differ, and puts placeholders in
 * them. willShow then locks the buttons, and setData, when the lot's data comes, writes it into
 * the same controls, starts or stops the countdown and unlocks what is available. A tap is read
 * through what setData stored, so it concerns the lot last filled in.
 */
#include "view/zonemap/ZonePointInfoPanel.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/DistrictCGMessage.h"
#include "net/message/data/HumanInfoData.h"
#include "net/message/s2c/DistrictGCMessage.h"
#include "platform/Numbers.h"
#include "platform/text/InputField.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "utils/WindowCountDown.h"
#include "view/common/Labels.h"

namespace {

constexpr int titleText = 55, vacancyText = 361, bonusText = 475;  // Area Info, Open Vacancy, Rev. bonus:{0}%
constexpr int durationText = 473, promisingText = 472, luckyText = 476, costText = 474;
// The longest leave word that the input field takes, in characters.
constexpr int wordLength = 80;
constexpr int secondsAnHour = 3600;

// The base class keeps only a reference to its Look, so both tables are constants of the whole
// program and not locals of a constructor. The input field lies inside the message frame: 36 + 16
// = 52 across and 252 + 14 = 266 down, with the same margins on the far sides.
const ZonePointInfoPanelBase::Look phoneLook{.background = "panel520_540Bg",
                                             .headFrame = "touxiang",
                                             .plate = "minggeItemName",
                                             .buttonSkin = "button",
                                             .head = {40, 92, 140, 140},
                                             .logo = {50, 100, 120, 120},
                                             .name = {200, 96, 280, 40},
                                             .bonus = {200, 148, 280, 32},
                                             .protection = {200, 192, 280, 32},
                                             .message = {36, 252, 448, 170},
                                             .field = {52, 266, 416, 142},
                                             .buttonsY = 446,
                                             .buttonsApart = 240,
                                             .buttonWidth = 126,
                                             .textSize = 24,
                                             .fieldSize = 22,
                                             .firstWord = 57,  // Click to edit msg
                                             .bonusAtFirst = true,
                                             .logoSits = true,
                                             .hint = false,
                                             .hintY = 0};
// Here the logo keeps a fixed box of 84 by 84, the bonus line starts empty, and the line with the
// cost stands below the buttons.
const ZonePointInfoPanelBase::Look tabletLook{.background = "web497_307PanelBg",
                                              .headFrame = "webHeadBg",
                                              .plate = "webNameBg",
                                              .buttonSkin = "webButtonYellow",
                                              .head = {24, 48, 96, 96},
                                              .logo = {30, 54, 84, 84},
                                              .name = {140, 50, 330, 26},
                                              .bonus = {140, 82, 330, 22},
                                              .protection = {140, 108, 330, 22},
                                              .message = {24, 150, 449, 76},
                                              .field = {34, 156, 429, 64},
                                              .buttonsY = 234,
                                              .buttonsApart = 170,
                                              .buttonWidth = 76,
                                              .textSize = 14,
                                              .fieldSize = 13,
                                              .firstWord = promisingText,
                                              .bonusAtFirst = false,
                                              .logoSits = false,
                                              .hint = true,
                                              .hintY = 276};

// Minutes and seconds within the hour: 125 gives 02:05, and so does 3725, because whole hours are
// not shown. The floor at 0 comes before the remainder, since a negative count would keep its sign
// there and print as 00:-5.
std::string duration(int seconds) {
    const int within = std::max(0, seconds) % secondsAnHour;
    return Joins::captioned(tr(durationText), fmt::format("{:02}:{:02}", within / 60, within % 60));  // Duration
}

}  // namespace

ZonePointInfoPanel::ZonePointInfoPanel() : ZonePointInfoPanelBase(phoneLook) {}
WebZonePointInfoPanel::WebZonePointInfoPanel() : ZonePointInfoPanelBase(tabletLook) {}

// No lot is known yet, so every line gets a placeholder and the buttons stay hidden. The other
// methods use these controls without a check, so this has to run before them.
void ZonePointInfoPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr(titleText));  // Area Info
    showCloseBtn();
    // The countdown is made before the protection line that its callbacks write to. That holds
    // because only setData starts it, when all the controls exist.
    countDown_ = make<WindowCountDown>(*this, Callback<void(int)>{this, &ZonePointInfoPanelBase::tick},
                                       Callback<>{this, &ZonePointInfoPanelBase::protectionOver});
    const auto head = addPicture(this, look.headFrame, look.head.topLeft());
    head->setWidth(look.head.width);
    head->setHeight(look.head.height);
    // The logo hands placeLogo over as its callback, because on the phone only the width is fixed
    // here and the y depends on the height that the picture gets.
    logo_ = add(make<GameImage>(GameImageType::GAME_COMMON, true, Callback<>{this, &ZonePointInfoPanelBase::placeLogo}),
                look.logo.topLeft());
    logo_->setWidth(look.logo.width);
    // A logo that stays where it is keeps to its box; the phone's stands on the frame's edge at its own height.
    if (!look.logoSits) logo_->setHeight(look.logo.height);
    const auto plate = addPicture(this, look.plate, look.name.topLeft());
    plate->setWidth(look.name.width);
    plate->setHeight(look.name.height);
    // Plain fields in black, at the window's size: at 32 a ten-digit bonus does not hold its line.
    const Label text{.size = look.textSize};
    name_ = addLabel(this, tr(vacancyText), look.name,  // Open Vacancy
                     {.size = look.textSize, .color = 0xFFFFFF, .align = Align::Center});
    // Centres the line on its plate: a text 30 high on the phone's plate, 40 high from y 96, goes
    // to 96 + (40 - 30) / 2 = 101. This is done once, with the vacancy text; setData changes the
    // text and leaves the y alone.
    name_->setY(look.name.y + (look.name.height - name_->height()) / 2);
    bonus_ = addLabel(this, look.bonusAtFirst ? StringUtil::format(tr(bonusText), "000") : "", look.bonus, text);
    protection_ = addLabel(this, duration(0), look.protection, text);
    // The boxes are fixed while names and figures vary in length, so the text gives way and not
    // the layout.
    for (TextField* line : {name_.get(), bonus_.get(), protection_.get()}) line->setShrinkToFit(true);
    addFrame(this, "promptPanelBg", look.message);
    field_ = add(make<InputField>(), look.field.topLeft());
    field_->setWidth(look.field.width);
    field_->setHeight(look.field.height);
    field_->setWordWrap(true);
    field_->setDefaultFormat({.size = double(look.fieldSize), .color = 0xFFFFFF});
    field_->maxChars = wordLength;
    // Locked until setData finds that the player holds the lot.
    field_->editable = false;
    field_->setText(tr(look.firstWord));
    // Each button knows only its place, 0 or 1. The function behind a place changes with every
    // lot, so tapped looks it up at the time of the tap. The x of 0 is provisional too: setData
    // centres the buttons when it knows how many there are.
    for (int place = 0; place < 2; ++place) {
        buttons_[place] =
            add(Button::create("", {this, [this, place] { tapped(place); }}, {.skin = look.buttonSkin, .index = place}),
                {0, look.buttonsY});
        buttons_[place]->setVisible(false);
    }
    if (look.hint) {
        addLabel(this, tr(costText), {0, look.hintY, width(), 20},  // Seizing an area costs 5 Strength
                 {.size = look.textSize, .align = Align::Center});
    }
}

// Only an opening from the closed state starts a wait. If the window already shows, its buttons
// and awaiting_ stay as they are.
void ZonePointInfoPanelBase::willShow() {
    if (!inShow()) {
        awaiting_ = true;
        for (const auto& button : buttons_) button->setEnable(false);
    }
}

// The countdown stops first, so that no later tick writes over the zero. The name, the bonus and
// the leave word keep their last values until the next setData.
void ZonePointInfoPanelBase::clear() {
    countDown_->stop();
    showProtection(0);
}

// Takes over one lot completely, so nothing of the lot before stays in sight. The scene, the page
// and the position are kept because a tap has to send them back to the server.
void ZonePointInfoPanelBase::setData(const gc::GC_SHOW_CITY_DLG& lot, int sceneId, int page) {
    const Look& look = look_;
    awaiting_ = false;
    sceneId_ = sceneId;
    page_ = page;
    lot_ = lot.pos;
    const bool vacant = lot.holderName.empty();
    name_->setText(vacant ? tr(vacancyText) : lot.holderName);           // Open Vacancy
    bonus_->setText(StringUtil::format(tr(bonusText), lot.incomeRate));  // Rev. bonus:{0}%
    storedWord_ = lot.leaveWord;
    const auto& human = PlayerDataLocator::getInstance()->humanInfo;
    // Without the player's own data nobody counts as the holder, and the field stays read-only.
    const bool own = human && human->UUID.get() == lot.holderId;
    field_->editable = own;
    // A held lot shows its word, or the lucky text if the word is empty. A vacant lot shows the
    // promising text to everyone who is not its holder, even if a word came with it.
    const std::string word = lot.leaveWord.empty() ? tr(luckyText) : lot.leaveWord;
    field_->setText(!own && vacant ? tr(promisingText) : word);

    // The time comes in milliseconds and is cut to whole seconds: 90500 gives 90, shown as 01:30.
    // The line is written before the start, so it does not depend on when the first tick comes.
    if (lot.protectionTime > 0) {
        const int seconds = lot.protectionTime / 1000;
        showProtection(seconds);
        countDown_->start(seconds);
    } else {
        // A countdown left running from the lot before would go on writing here, and at its end
        // protectionOver would enable this lot's first button.
        countDown_->stop();
        showProtection(0);
    }
    logo_->setImagePath(PathProxy::getZoneCityMapLogoPath(toInt(lot.logo)));

    // Sorts a copy, because the message is const. With the indexes 3, 1, 2 the functions 1 and 2
    // get the buttons and the third is left out; equal indexes keep the order of the message.
    std::vector<FuncInfoData> offered = lot.functions;
    std::ranges::stable_sort(offered, {}, &FuncInfoData::index);
    const int shown = std::min<int>(std::ssize(offered), 2);
    const double middle = width() / 2;
    for (int place = 0; place < 2; ++place) {
        Button& button = *buttons_[place];
        button.setVisible(place < shown);
        // A hidden place keeps its old function, which does no harm, since a hidden button takes
        // no tap.
        if (place >= shown) continue;
        functions_[place] = offered[place];
        available_[place] = offered[place].isAvailable == 1;
        button.setLabel(offered[place].title);
        button.setEnable(available_[place]);
        // A single button stands in the middle, two stand evenly around it. On the phone, with a
        // window 520 wide, the centres are 140 and 380, so the left edges are 77 and 317; a single
        // button starts at 197.
        const double centre = shown == 1 ? middle : middle + (place == 0 ? -1 : 1) * look.buttonsApart / 2;
        button.setX(centre - look.buttonWidth / 2);
    }
}

void ZonePointInfoPanelBase::showProtection(int seconds) { protection_->setText(duration(seconds)); }

void ZonePointInfoPanelBase::tick(int left) { showProtection(left); }

// The end of the protection opens the first function at once, without new data from the server.
// While a lot's data is awaited the button stays locked, because the countdown may still belong to
// the lot before.
void ZonePointInfoPanelBase::protectionOver() {
    showProtection(0);
    if (!awaiting_) buttons_[0]->setEnable(true);
}

// Keeps the lower edge fixed and lets the height vary: the phone's box ends at 100 + 120 = 220, so
// a logo 90 high is put at y 130.
void ZonePointInfoPanelBase::placeLogo() {
    const Look& look = look_;
    if (!look.logoSits) return;
    logo_->setY(look.logo.bottom() - logo_->height());
}

// Saving the word leaves the window open and sends nothing if the text equals the one the server
// gave. Any other function goes out with the lot's scene, page and position, and the window closes
// without waiting for an answer.
void ZonePointInfoPanelBase::tapped(int place) {
    if (awaiting_) return;
    const s16 type = functions_[place].typeId;
    if (type == saveLeaveWord) {
        if (field_->text() != storedWord_) DistrictCGMessage::CG_CHANGE_LEAVE_WORD(field_->text());
        return;
    }
    DistrictCGMessage::CG_CLICK_DISTRICT_FUNC(sceneId_, page_, lot_, type);
    close();
}
