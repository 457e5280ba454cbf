#include "view/chamberevents/CommerceActivityListPanel.h"

#include <algorithm>

#include "lang/Texts.h"
#include "model/CommerceActivityModelLocator.h"
#include "net/message/c2s/CommerceactivityCGMessage.h"

namespace {

const CommerceActivityListPanelBase::Look phoneLook{
    .background = "panel522_442Bg",
    .bar = {.ground = "blackRectBg",
            .iconFrame = "itemBlackBg",
            .size = {480, 88},
            .textSize = 18,
            .joinSkin = "buttonshortRed",
            .joinHit = 1.5,
            .strip = "phonejoinActivityEffect"},
    .barsPlace = {21, 70},
};
const CommerceActivityListPanelBase::Look tabletLook{
    .background = "web328_381PanelBg",
    .bar = {.ground = "webBlackRectBg",
            .iconFrame = "webItemIconBg",
            .size = {300, 72},
            .textSize = 12,
            .joinSkin = "webbuttonshortRed",
            .joinHit = 1,
            .strip = "joinActivityEffect"},
    .barsPlace = {14, 50},
};

constexpr int plainText = 0;  // of `buttonState`

void join(int activityId) { CommerceactivityCGMessage::CG_CLICK_COMMERCE_ACITVITY(activityId); }

}  // namespace

CommerceActivityListPanel::CommerceActivityListPanel() : CommerceActivityListPanelBase(phoneLook) {}
WebCommerceActivityListPanel::WebCommerceActivityListPanel() : CommerceActivityListPanelBase(tabletLook) {}

void CommerceActivityListPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr("commerce_activity"));  // Chamber Event
    showCloseBtn();
    bars = add(ActivityBar::makeList(this, look.bar, &join, {this, &CommerceActivityListPanelBase::fillBar}),
               look.barsPlace);
}

void CommerceActivityListPanelBase::setData() {
    bars->setCount(int(CommerceActivityModelLocator::getInstance()->activityArr().size()), false);
}

/// The prize list is read at the fill: one that comes later changes no bar until the next list.
void CommerceActivityListPanelBase::fillBar(ActivityBar& bar, int index) {
    const CommerceActivityModelLocator* model = CommerceActivityModelLocator::getInstance();
    const CommerceActivityInfoDetailData& event = model->activityArr().at(std::size_t(index));
    const bool button = event.buttonState != plainText;
    const auto& prized = model->chamberActivityEffectList;
    bar.setData(event.activityId, {.icon = event.icon,
                                   .name = event.name,
                                   .time = event.detail,
                                   .stateDesc = event.stateDesc,
                                   .desc = event.desc,
                                   .state = button ? "" : event.content,
                                   .joinLabel = button ? event.content : "",
                                   .glows = button && std::ranges::find(prized, event.activityId) != prized.end()});
}
