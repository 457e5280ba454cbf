/*
 * Shows the registration page of a contest, on phone and tablet, from two layout tables and one
 * shared base. askFor stores the wanted stage and sends the request; the answer reaches setData,
 * which fills in the rules, the reward with its tip, and the Register button or the registered
 * text. The title and the tablet's decoration follow the stored stage, not the page, so askFor has
 * to come before the page it belongs to. regHandler just sends the request to join; the button and
 * the text change when setData runs again.
 */
#include "view/contest/CEOBattleRigistrationPanel.h"

#include "components/Button.h"
#include "components/Pictures.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "net/message/c2s/CeowarCGMessage.h"
#include "net/message/s2c/CeowarGCMessage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "utils/Joins.h"
#include "view/common/Labels.h"

namespace {

constexpr Color white = 0xFFFFFF, registeredGreen = 0x00FF00;

// registerAt and registered overlap, which works because setData shows at most one of them. The
// centred text shares the box's middle: 10 + 500 / 2 and 20 + 480 / 2 are both 260. With a null
// decoration no picture is made, and setData then skips it.
constexpr CEOBattleRigistrationPanelBase::Look phoneLook{.background = "panel520_540Bg",
                                                         .box = "blackRectBg",
                                                         .boxAt = {20, 74, 480, 440},
                                                         .rules = {32, 86, 457, 0},
                                                         .textSize = 24,
                                                         .reward = {32, 392},
                                                         .rewardSize = 24,
                                                         .rewardNameSize = 24,
                                                         .tipsWidth = 180,
                                                         .registerSkin = "huhangstartbtn",
                                                         .registerAt = {200, 444},
                                                         // Its 500 are wider than the box: from the left its
                                                         // line would start on the box's rim, off the dark.
                                                         .registered = {10, 440, 500, 0},
                                                         .registeredAlign = Align::Center,
                                                         .decoration = nullptr,
                                                         .crossDecoration = nullptr,
                                                         .decorationAt = {}};
// The box starts at x 245 and leaves the space on its left to the decoration at 14. decoration and
// crossDecoration belong together: once the picture exists, setData may pick either.
constexpr CEOBattleRigistrationPanelBase::Look tabletLook{.background = "web569_417PanelBg",
                                                          .box = "webBlackRectBg",
                                                          .boxAt = {245, 44, 310, 340},
                                                          .rules = {264, 54, 272, 0},
                                                          .textSize = 13,
                                                          .reward = {264, 296},
                                                          .rewardSize = 14,
                                                          .rewardNameSize = 13,
                                                          .tipsWidth = 120,
                                                          .registerSkin = "webButtonRed",
                                                          .registerAt = {355, 336},
                                                          .registered = {260, 330, 280, 0},
                                                          .registeredAlign = Align::Left,
                                                          .decoration = "webCeoBattleZhuangshi",
                                                          .crossDecoration = "webCeoBattleKuaFuZhuangshi",
                                                          .decorationAt = {14, 44}};

}  // namespace

CEOBattleRigistrationPanel::CEOBattleRigistrationPanel() : CEOBattleRigistrationPanelBase(phoneLook) {}
WebCEOBattleRigistrationPanel::WebCEOBattleRigistrationPanel() : CEOBattleRigistrationPanelBase(tabletLook) {}

void CEOBattleRigistrationPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr(10029));  // Zentra CEO Competition
    showCloseBtn();
    if (look.decoration) zhuangShiMC = addPicture(this, look.decoration, look.decorationAt);
    box_ = addFrame(this, look.box, look.boxAt);
    rulesTxt = addLabel(this, "", look.rules,
                        {.size = look.textSize, .color = white, .multiline = true, .leading = 2, .markup = true});
    rewardTxt = add(TextUtils::createTipsTextField(0, "", {.size = look.rewardSize, .color = white, .markup = true}),
                    look.reward);
    rewardTxt->tipsWidth = look.tipsWidth;
    regBtn = add(Button::create(tr(10030), {this, &CEOBattleRigistrationPanelBase::regHandler},  // Register
                                {.skin = look.registerSkin, .color = white}),
                 look.registerAt);
    // Hidden, like the registered text below, until a page tells which of the two applies.
    regBtn->setVisible(false);
    regOkTxt = addLabel(this, "", look.registered,
                        {.size = look.textSize,
                         .color = registeredGreen,
                         .align = look.registeredAlign,
                         .multiline = true,
                         .markup = true});
    regOkTxt->setVisible(false);
}

void CEOBattleRigistrationPanelBase::askFor(ContestStage stage) {
    // Stored before the request goes out, so that the answer finds the stage it was asked for.
    stage_ = stage;
    CeowarCGMessage::CG_CLICK_CEOWAR_BTN();
}

void CEOBattleRigistrationPanelBase::willShow() { initBackground(look_.background); }

// Writes to the fields that initPanel makes, so that must have run. The rules, the reward's
// description and the registered text are taken as markup, while the reward's name is treated as
// plain text and escaped.
void CEOBattleRigistrationPanelBase::setData(const gc::GC_CEOWAR_RULE_PANEL& page) {
    const Look& look = look_;
    rulesTxt->setMarkup(page.rules);
    const std::string name = escapeMarkup(page.rewardName);
    // The name is escaped before the underline goes around it; escaping the finished string would
    // show the underline's tags as text.
    rewardTxt->setMarkup(
        Joins::captioned(escapeMarkup(tr(10031)),  // Champion Pack
                         qualityColored("<u>" + name + "</u>", page.rewardQuality, {.size = look.rewardSize})));
    // The tip repeats the name without the underline and at its own size: 13 on the tablet against
    // 14 in the line, 24 for both on the phone.
    rewardTxt->getJiNengTipsContent(qualityColored(name, page.rewardQuality, {.size = look.rewardNameSize}) + "<br>" +
                                    page.rewardDesc);
    const bool registered = !page.registeredText.empty();
    regOkTxt->setVisible(registered);
    if (registered) regOkTxt->setMarkup(page.registeredText);
    // A registered text wins over canRegister: with a text and canRegister 1 only the text shows.
    // With no text and canRegister 0, neither shows.
    regBtn->setVisible(!registered && page.canRegister == 1);
    // Null on the phone. The image is set for both stages, not just for the cross-server one,
    // because the same panel can show a local page after a cross-server one and must then change
    // back.
    if (zhuangShiMC) {
        const bool crossServer = stage_ == ContestStage::CrossServer;
        zhuangShiMC->setImage(
            EmbedResource::getEmbedResource(crossServer ? look.crossDecoration : look.decoration).get());
    }
    showTitle();
}

// initPanel starts with the local title, so a cross-server page gets its own title only through
// this call at the end of setData.
void CEOBattleRigistrationPanelBase::showTitle() {
    resetTitle(tr(stage_ == ContestStage::CrossServer ? 10032 : 10029));  // Zentra CEO Trans-server Match, Competition
}

void CEOBattleRigistrationPanelBase::regHandler() { CeowarCGMessage::CG_JOIN_CEOWAR(); }
