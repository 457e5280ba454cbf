/*
 * Shows a rule text in a scroller, as a window with a close button or as a prompt with an OK,
 * chosen by the look's prompt flag. Each class's static open shows its panel first and then hands
 * it the text through setData, which relies on the text field and scroller that initPanel makes.
 * The looks are held by reference, so they live at namespace scope and outlast every panel.
 */
#include "view/dice/TreasurePrizeRulePanel.h"

#include "components/Button.h"
#include "components/Pictures.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "platform/text/TextField.h"
#include "utils/TextUtils.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

namespace {

const TreasurePrizeRulePanelBase::Look phoneRuleLook{.background = "panel520_540Bg",
                                                     .area = {45, 90, 430, 400},
                                                     .textWidth = 420,
                                                     .textX = 0,
                                                     .textSize = 24,
                                                     .prompt = false};
// In the middle of the prompt, which stands 40 higher than the window's place, with its OK under it; the text in the
// middle of the area.
const TreasurePrizeRulePanelBase::Look webRuleLook{
    .background = nullptr, .area = {3, -19, 275, 120}, .textWidth = 250, .textX = 12, .textSize = 13, .prompt = true};

}  // namespace

void TreasurePrizeRulePanelBase::initPanel() {
    const Look& look = look_;
    look.prompt ? initPromptBG() : initBackground(look.background);
    if (!look.prompt) {
        showCloseBtn();
        // The dark frame reaches 10 beyond the scroller on each side: the phone's area of 430 by
        // 400 at (45, 90) gets a frame of 450 by 420 at (35, 80).
        addFrame(this, "blackRectBg",
                 {look.area.x - 10, look.area.y - 10, look.area.width + 20, look.area.height + 20});
    }
    text_ = TextUtils::createTextField("", {.size = look.textSize,
                                            .color = 0xFFFFFF,
                                            .width = look.textWidth,
                                            .multiline = true,
                                            .leading = 3,
                                            .markup = true});
    text_->setX(look.textX);
    scroller_ = add(make<Scroller>(look.area.size(), DirectionType::VERTICAL, text_.get()), look.area.topLeft());
    if (look.prompt) {
        const auto ok = add(Button::create("", {this, [this](Button*) { close(); }}, {.skin = "promptPanelOK"}));
        // Centred across the window and 4 below the scroller: the tablet's area ends at -19 + 120
        // = 101, so the button stands at 105.
        ok->setPosition((designSize().width - ok->width()) / 2, look.area.bottom() + 4);
    }
}

void TreasurePrizeRulePanelBase::willShow() { look_.prompt ? initPromptBG() : initBackground(look_.background); }

void TreasurePrizeRulePanelBase::setData(const std::string& rule) {
    text_->setMarkup(rule);
    // The new text can differ in height from the last, so the scroller has to be brought up to
    // date after the text is set, not before.
    scroller_->update();
}

void TreasurePrizeRulePanel::open(const std::string& rule, const std::string& titleWord) {
    if (const auto panel = Doors::shown<ITreasurePrizeRulePanel>(PanelType::PANEL_COMMERCE_TREASURES_PRIZE_TULE)) {
        panel->setData(rule);
        // An empty word leaves the title alone; any other word only triggers it, since
        // setCurrentTitle ignores its argument.
        if (!titleWord.empty()) panel->setCurrentTitle(titleWord);
    }
}

// The second parameter goes unused but keeps the signature equal to the phone's open, so that
// either fits the openRules pointer of TreasuresView::Look.
void WebTreasurePrizeRulePanel::open(const std::string& rule, const std::string&) {
    if (const auto prompt = PanelManager::getInstance()->showPromptPanel<ITreasurePrizeRulePanel>(
            PanelType::PANEL_COMMERCE_TREASURES_PRIZE_TULE))
        prompt->setData(rule);
}

TreasurePrizeRulePanel::TreasurePrizeRulePanel() : TreasurePrizeRulePanelBase(phoneRuleLook) {}

void TreasurePrizeRulePanel::setCurrentTitle(const std::string&) {
    titled_ = true;
    setTitle(tr(20184));  // You got
}

WebTreasurePrizeRulePanel::WebTreasurePrizeRulePanel() : TreasurePrizeRulePanelBase(webRuleLook) {}
