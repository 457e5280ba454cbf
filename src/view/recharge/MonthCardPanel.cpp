/*
 * Shows the month card window and sends its two requests, to use the card and to collect the
 * reward. The phone and the tablet differ only in the look that they give to the shared base.
 * initPanel builds the pictures, two empty lines and two buttons; setData then fills the lines and
 * sets each button from the server's message. It needs the parts that initPanel makes, so it must
 * come after it.
 */
#include "view/recharge/MonthCardPanel.h"

#include "components/ButtonWithEffect.h"
#include "components/ButtonWithTips.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "net/message/c2s/MonthcardCGMessage.h"
#include "net/message/s2c/MonthcardGCMessage.h"
#include "resource/PathProxy.h"
#include "view/common/Labels.h"

namespace {

// The places depend on each other: the note ends at 486 + 74 = 560, and the buttons start 20 below
// it, at 580. A taller note has to move them down too.
constexpr MonthCardPanelBase::Look phoneLook{
    .background = "panel520_660Bg",
    .pictures = {{"monthCardGlowBg", {20, 70}},
                 {"monthCardTitle1", {40, 80}},
                 {"monthCardTitle2", {40, 150}},
                 {"monthCardDes1", {40, 220}},
                 {"monthCardDes2", {270, 220}},
                 {"monthCardDes3", {40, 330}},
                 {"monthCardDes4", {270, 330}}},
    .use = {70, 580},  // below the note's two lines, clear of the Use button's glow
    .collect = {300, 580},
    .buttonSkin = "yellowSmallBtn",
    // The two lines have no look of the window's own: a plain field's, which reads on the paper.
    .daysLeft = {40, 446, 440, 40},
    .note = {40, 486, 440, 74},  // two lines
    .textSize = 32,
    .ink = 0x000000,
    .secretary = false,
    .secretaryPlace = {},
};
// The offer lies on the dark glow, inside the window's paper: its lines are light.
constexpr MonthCardPanelBase::Look tabletLook{
    .background = "web760_460PanelBg",
    .pictures = {{"firstRechargeBg_web", {10, 40}},
                 {"webMonthCardTitle1", {260, 90}},
                 {"webMonthCardTitle2", {260, 134}},
                 {"webMonthCardDes1", {260, 180}},
                 {"webMonthCardDes2", {420, 180}},
                 {"webMonthCardDes3", {260, 250}},
                 {"webMonthCardDes4", {420, 250}}},
    .use = {300, 396},
    .collect = {450, 396},
    .buttonSkin = "webCommerceLittleBtnBg",
    .daysLeft = {260, 322, 320, 24},
    .note = {260, 348, 320, 40},
    .textSize = 14,
    .ink = 0xFFFFFF,
    .secretary = true,
    .secretaryPlace = {20, 80},
};

constexpr int cardSecretary = 107;

}  // namespace

// The base stores a reference to the look, not a copy, so the look has to outlive the panel, as
// these constants do.
MonthCardPanel::MonthCardPanel() : MonthCardPanelBase(phoneLook) {}
WebMonthCardPanel::WebMonthCardPanel() : MonthCardPanelBase(tabletLook) {}

void MonthCardPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr("month_card_title"));  // Monthly Card
    showCloseBtn();
    // Pictures are added in the order of the array, so the glow comes first and lies beneath the
    // titles. An entry left out of a look has a null key and is skipped.
    for (const Picture& picture : look.pictures)
        if (picture.key) addPicture(this, picture.key, picture.place);
    if (look.secretary) {  // over the glow, beside the offer
        secretary_ = add(make<GameImage>(GameImageType::SECRETARY_BODY, true), look.secretaryPlace);
        secretary_->setImagePath(PathProxy::getSecretaryBigBodyPath(cardSecretary));
    }
    daysLeft_ = addLabel(this, "", look.daysLeft, {.size = look.textSize, .color = look.ink, .markup = true});
    note_ =
        addLabel(this, "", look.note, {.size = look.textSize, .color = look.ink, .multiline = true, .markup = true});
    // The helper borrows this function's locals and is used only here. The click handler outlives
    // it, so that one captures the send function by value.
    const auto button = [&](int labelId, void (*send)(), Point place) {
        const auto made = Button::create<ButtonWithEffectWithTips>(tr(labelId), {this, [send](Button*) { send(); }},
                                                                   {.skin = look.buttonSkin});
        made->effectFlag = ButtonWithEffect::CAMP_WAR;
        return add(made, place);
    };
    // Neither button has its state or tooltip yet; both come with setData.
    collect_ = button(20303, &MonthcardCGMessage::CG_GET_MONTH_CARD_PRIZE, look.collect);  // Collect
    use_ = button(20304, &MonthcardCGMessage::CG_GET_MONTH_CARD, look.use);                // Use
}

// Keeps the glow in step with the button: it runs only while the button can be pressed. The
// tooltip is set in both cases, so a disabled button has its text too.
void MonthCardPanelBase::setButton(ButtonWithEffectWithTips& button, bool enabled, const std::string& tip) {
    button.setEnable(enabled);
    button.tipsMsgInfo = tip;
    if (enabled) {
        button.startEffect();
    } else {
        button.stopEffect();
    }
}

void MonthCardPanelBase::setData(const gc::GC_MOTH_CARD_PANEL& card) {
    // Only a flag of exactly 1 enables a button; 0 or any other number disables it. The two flags
    // are independent, so both buttons can be enabled at once.
    setButton(*collect_, card.canCollect == 1, card.collectHint);
    setButton(*use_, card.canUse == 1, card.useHint);
    // Both lines are passed on unescaped, and an empty text from the server replaces what stood
    // there before.
    daysLeft_->setMarkup(card.daysLeftText);  // the server's own mark-up
    note_->setMarkup(card.rechargeHint);
}
