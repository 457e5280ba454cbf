/*
 * Shows the spending guide and turns a press on an offer into the matching destination. The base
 * panel makes a banner, an introduction and two hidden cards; setData then fills them from the
 * server's message and shows as many cards as there are offers. A card's button passes the offer's
 * costId through its callback to goTo, which chooses the door, prompt or request. The phone and
 * tablet classes differ in the Look they hand to the base.
 */
#include "view/recharge/ConsumeGuidePanel.h"

#include "components/Button.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "net/message/c2s/MysteryshopCGMessage.h"
#include "net/message/s2c/NewguycostGCMessage.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/common/Labels.h"
#include "view/common/links/Doors.h"
#include "view/contracts/IBagPanel.h"
#include "view/contracts/StaffScreens.h"
#include "view/recharge/GetTiliSmallMsgPanel.h"

namespace {

// Panel and cards keep references into this object, the cards to its nested card part, so a Look
// must outlive them. The deleted rvalue constructors refuse a temporary.
constexpr ConsumeGuidePanelBase::Look phoneLook{
    .background = "panel520_660Bg",
    .bannerPrefix = "consumeGuideD",
    .banner = {20, 74},
    .introduction = {30, 198, 460, 76},
    .card = {.background = "consumeGuideCardBg",
             .icon = {14, 22},
             .button = {356, 120},
             .name = {110, 12, 340, 30},
             .description = {110, 44, 340, 70},
             .hint = {14, 124, 330, 30},
             .textSize = 18,
             .buttonSkin = "yellowSmallBtn"},
    .cards = {{20, 282}, {20, 456}},
    .textSize = 20,
};
constexpr ConsumeGuidePanelBase::Look tabletLook{
    .background = "webConsumeGuideBg",
    .bannerPrefix = "webConsumeGuideD",
    .banner = {20, 44},
    .introduction = {30, 150, 700, 40},
    .card = {.background = "webConsumeGuideCardBg",
             .icon = {10, 16},
             .button = {614, 102},
             .name = {80, 8, 620, 22},
             .description = {80, 32, 620, 64},
             .hint = {10, 108, 590, 22},
             .textSize = 14,
             .buttonSkin = "webConsumeGuideGoBtn"},
    .cards = {{20, 200}, {20, 350}},
    .textSize = 14,
};

// These numbers are matched against the costId the server sends, counting up from 1 to Escort at
// 6. Inserting or reordering names would send offers to the wrong place.
enum OfferKind { Strength = 1, BagCells, Secretaries, Employees, MysteryShop, Escort };

}  // namespace

void ConsumeGuideCard::build() {
    const Look& look = look_;
    addPicture(this, look.background);
    icon_ = add(make<GameImage>(GameImageType::ITEM_ICON, true), look.icon);
    const Label text{.size = look.textSize, .color = 0x5A3A1A, .markup = true};
    name_ = addLabel(this, "", look.name, {.size = look.textSize + 2, .color = 0xB5470B, .bold = true, .markup = true});
    description_ = addLabel(this, "", look.description,
                            {.size = look.textSize, .color = 0x5A3A1A, .multiline = true, .markup = true});
    // The server's hint comes in its own inks, greens among them, which read on white.
    addFrame(this, "lightInkStrip", look.hint.inflated(4, 2));
    // Added after the strip so that the text lies on top of it. The strip is 4 wider on each side
    // and 2 higher above and below than the hint.
    hint_ = addLabel(this, "", look.hint, text);
    // The callback reads offer_ at the moment of the press, so the same button serves whichever
    // offer was set last.
    button_ = add(Button::create(tr(20185), {this, [this](Button*) { go_(offer_.costId); }},  // Go to see
                                 {.skin = look.buttonSkin}),
                  look.button);
}

void ConsumeGuideCard::setData(const CostInfoData& offer) {
    offer_ = offer;
    icon_->setImagePath(PathProxy::getItemIcon(std::to_string(offer.photoId)));
    name_->setMarkup(offer.costName);  // the server's own mark-up
    description_->setMarkup(offer.costDesc);
    hint_->setMarkup(offer.costHint);
}

ConsumeGuidePanel::ConsumeGuidePanel() : ConsumeGuidePanelBase(phoneLook) {}
WebConsumeGuidePanel::WebConsumeGuidePanel() : ConsumeGuidePanelBase(tabletLook) {}

void ConsumeGuidePanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr("consume_guide_title"));  // New Server Disc.
    showCloseBtn();
    banner_ = add(make<Bitmap>(), look.banner);
    introduction_ = addLabel(this, "", look.introduction,
                             {.size = look.textSize, .color = 0x5A3A1A, .multiline = true, .markup = true});
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        cards_[i] = add(make<ConsumeGuideCard>(look.card, Callback<void(int)>{this, &ConsumeGuidePanelBase::goTo}),
                        look.cards[i]);
        // Stays hidden until setData brings an offer for it.
        cards_[i]->setVisible(false);
    }
}

// Needs the children made by initPanel. The banner's name is the prefix with the day appended, so
// day 3 on the phone looks up "consumeGuideD3".
void ConsumeGuidePanelBase::setData(const gc::GC_NEW_GUY_COST_PANEL& guide) {
    const Look& look = look_;
    // A day without a banner shows none.
    banner_->setImage(EmbedResource::findEmbedResource(look.bannerPrefix + std::to_string(guide.day)).get());
    introduction_->setMarkup(guide.introduction);  // the server's own mark-up
    // Centres the text by its measured width, so it must follow setMarkup. On the phone a text 300
    // wide goes to 30 + (460 - 300) / 2 = 110. Starting from the Look's x rather than the current
    // one keeps repeated calls from drifting.
    introduction_->setX(look.introduction.x + (look.introduction.width - introduction_->textWidth()) / 2);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        // With one entry the second card is hidden, also when an earlier message had filled it.
        // Entries past the second are not shown.
        cards_[i]->setVisible(i < guide.entries.size());
        if (i < guide.entries.size()) cards_[i]->setData(guide.entries[i]);
    }
}

/// A window of its own closes the guide; the prompt and the requests leave it open.
void ConsumeGuidePanelBase::goTo(int kind) {
    // A kind outside the enum falls to the default and does nothing.
    switch (kind) {
        case Strength: GetTiliSmallMsgPanelBase::open(); break;
        case BagCells: BagDoor::open(BagDoor::Way::FirstLockedCell, {.guide = MainFuncButtonType::BAG}); break;
        case Secretaries: SecretaryDoor::open(SecretaryDoor::Way::List); break;
        case Employees: StaffDoor::open(StaffDoor::Way::Refilled); break;
        case MysteryShop: MysteryshopCGMessage::CG_ENTER_MYSTERY_SHOP(); break;
        case Escort: Doors::open(FaceType::FACE_HUHANG); break;
        default: break;
    }
}
