/*
 * Shows the player's strength in a small prompt and sends the request to buy more. One prompt is
 * made for the running tree, phone or tablet, and used again at each opening. initPanel creates
 * the parts, but the second line gets its real places only in willShow, once the widths are known.
 * Both buttons close the prompt.
 */
#include "view/recharge/GetTiliSmallMsgPanel.h"

#include "components/ButtonWithTips.h"
#include "components/MoneyItem.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/HumanCGMessage.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsType.h"

namespace {

// The width of 0 in firstLine and the x of 0 in ok are not used: initPanel takes the line's width
// from the panel and centres the button. The panel keeps a reference to its look, hence the static
// lifetime.
constexpr GetTiliSmallMsgPanelBase::Look phoneLook{
    .background = "promptPanelBg",
    .firstLine = {20, 90, 0, 34},
    .secondLineY = 170,
    .plusGap = 10,
    .okSkin = "promptPanelOK",
    .plusSkin = "addTiaozhantimes",
    .ok = {0, 280},
    .textSize = 24,
};
constexpr GetTiliSmallMsgPanelBase::Look tabletLook{
    .background = "webSmallMessageContentbg",
    .firstLine = {16, 40, 0, 22},
    .secondLineY = 74,
    .plusGap = 6,
    .okSkin = "promptPanelOK",
    .plusSkin = "webAddBtn",
    .ok = {0, 120},
    .textSize = 14,
};

// Only the second number of the label. Strength is not capped to it, so 230 reads "230/200".
constexpr int fullStrength = 200;

using Maker = Ref<GetTiliSmallMsgPanelBase> (*)();
Ref<GetTiliSmallMsgPanelBase> makePhone();
Ref<GetTiliSmallMsgPanelBase> makeTablet();
Maker makerLook() { return pickByTree<Maker>(&makePhone, &makeTablet); }

}  // namespace

GetTiliSmallMsgPanel::GetTiliSmallMsgPanel() : GetTiliSmallMsgPanelBase(phoneLook) {}
WebGetTiliSmallMsgPanel::WebGetTiliSmallMsgPanel() : GetTiliSmallMsgPanelBase(tabletLook) {}

namespace {

Ref<GetTiliSmallMsgPanelBase> makePhone() { return make<GetTiliSmallMsgPanel>(); }
Ref<GetTiliSmallMsgPanelBase> makeTablet() { return make<WebGetTiliSmallMsgPanel>(); }

}  // namespace

GetTiliSmallMsgPanelBase* GetTiliSmallMsgPanelBase::instance() {
    // Made at the first call, which also settles the choice between phone and tablet. The Ref is
    // held through a pointer that is never deleted, so the prompt lives until the process ends and
    // is not destroyed during exit.
    static const auto* const made = new Ref<GetTiliSmallMsgPanelBase>(makerLook()());
    return made->get();
}

void GetTiliSmallMsgPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    const double width = designSize().width;
    // White on the prompt's dark ground, from the left as a text field stands.
    addLabel(this, tr(20186), {look.firstLine.x, look.firstLine.y, width - 2 * look.firstLine.x, look.firstLine.height},
             {.size = look.textSize, .color = 0xFFFFFF});  // Click + on the top
    // The caption, the strength and the button all start at x 0; willShow spreads them out.
    caption_ =
        addLabel(this, tr(20187), {0, look.secondLineY}, {.size = look.textSize, .color = 0xFFFFFF});  // Buy strength
    strength_ =
        add(make<MoneyItem>(MoneyKind::Stamina, MoneyLook{.offset = {30, 0}, .size = look.textSize, .tip = true}),
            {0, look.secondLineY});
    plus_ = add(Button::create<ButtonWithTips>("", {this, [this](Button*) { buy(); }}, {.skin = look.plusSkin}),
                {0, look.secondLineY});
    plus_->tipsId = TipsType::BUY_POWER_TIPS;
    const auto ok = add(Button::create("", {this, [this](Button*) { close(); }}, {.skin = look.okSkin}));
    ok->setPosition((width - ok->width()) / 2, look.ok.y);
}

void GetTiliSmallMsgPanelBase::willShow() {
    const Look& look = look_;
    const auto& human = PlayerDataLocator::getInstance()->humanInfo;
    // The text is set before anything is measured, because the strength's width depends on it.
    // Without player data it reads "0/200".
    strength_->setText(std::to_string(human ? human->power.get() : 0) + "/" + std::to_string(fullStrength));
    // The caption, the strength and the button stand centred as one line.
    const double total = caption_->width() + look.plusGap + strength_->getWidth() + look.plusGap + plus_->width();
    // For example, a panel 500 wide with parts of 120, 90 and 40 and gaps of 10 has a total of
    // 270. The caption then starts at 115, the strength at 245 and the button at 345, which leaves
    // 115 free on the right as well.
    double x = (designSize().width - total) / 2;
    caption_->setX(x);
    // x moves on inside the call, so the next line counts from the strength's place.
    strength_->setX(x += caption_->width() + look.plusGap);
    plus_->setX(x + strength_->getWidth() + look.plusGap);
}

void GetTiliSmallMsgPanelBase::buy() {
    // The prompt does not wait for the answer; the new strength is read at the next opening.
    close();
    HumanCGMessage::CG_BUY_POWER_TIME();
}
