/*
 * Gives the shared queue rows two homes: a window on the phone, and on the tablet a strip that
 * slides out of sight. Each passes its list area and row distance to addRows and supplies its own
 * kind of row through makeRow.
 */
#include "view/hud/cooldown/CDQueneModule.h"

#include "components/ButtonWithTips.h"
#include "lang/Texts.h"
#include "platform/Tween.h"
#include "shell/events/HudEvents.h"
#include "utils/DisplayUtils.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsType.h"
#include "view/hud/cooldown/CDItem.h"

namespace {

constexpr Rect phoneList{20, 108, 480, 320}, tabletList{12, 1, 225, 128};
// The phone's list shows 320 / 80 = 4 rows at once, the tablet's five whole lines and part of a
// sixth.
constexpr double phonePitch = 80, tabletPitch = 22;
constexpr Point togglePlace{245, 0};
constexpr Size stripSize{250, 130};
// Equals the button's place with the sign turned: tucked away, the button stands at 245 - 245 = 0
// and can still be tapped.
constexpr double tuckedX = -245, slideTime = 0.2;

}  // namespace

void CDQueneModule::initPanel() {
    initBackground("panel520_470Bg");
    setTitle(tr(61));  // Queue
    showCloseBtn();
    addRows(this, phoneList, phonePitch);
}

Ref<CDItemBase> CDQueneModule::makeRow() const { return make<CDItem>(); }

void CDQueneModule::updated() { NResponder::dispatch(ApplicationCMD::CDQUEUE_SHAKE); }

void WebCDQueneModule::build() {
    addPicture(this, "webMainsceneQueueBg");
    toggle_ =
        add(Button::create<ButtonWithTips>("", {this, &WebCDQueneModule::toggle}, {.skin = "webMainsceneQueueHidden"}),
            togglePlace);
    toggle_->setName("queueToggle");
    showToggle();
    addRows(this, tabletList, tabletPitch);
}

Ref<CDItemBase> WebCDQueneModule::makeRow() const { return make<WebCDItem>(); }

void WebCDQueneModule::showToggle() {
    toggle_->setSkinClass(out_ ? "webMainsceneQueueHidden" : "webMainsceneQueueShow");
    toggle_->tipsId = out_ ? TipsType::QUEUE_LIST_DLG_OPEN : TipsType::QUEUE_LIST_DLG_CLOSE;
}

void WebCDQueneModule::toggle() {
    // Flipped first, since the button's skin and tip and the target of the slide all follow the
    // new state.
    out_ = !out_;
    showToggle();
    DisplayUtils::addChild(this, layer_);

    // While it slides, nothing of it shows beyond the layer's left edge.
    const auto clip = make<Shape>();
    clip->graphics()
        .beginFill(0x000000)
        .drawRect(0, y(), stripSize.width + toggle_->width(), stripSize.height)
        .endFill();
    setMask(clip);
    Tween::to(this, slideTime).x(out_ ? 0 : tuckedX).replace().onComplete({this, [this] { setMask(nullptr); }});
}
