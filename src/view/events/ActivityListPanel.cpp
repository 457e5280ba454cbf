#include "view/events/ActivityListPanel.h"

#include "lang/Texts.h"
#include "model/ActivityModelLocator.h"
#include "net/message/c2s/ActivityCGMessage.h"
#include "shell/NResponder.h"
#include "shell/events/HudEvents.h"
#include "view/common/frame/PanelManager.h"

namespace {

const ActivityListPanelBase::Look phoneLook{
    .background = "panel522_442Bg",
    .bar = {.ground = "blackRectBg",
            .iconFrame = nullptr,
            .size = {480, 88},
            .textSize = 18,
            .joinSkin = "buttonshortRed",
            .joinHit = 1,
            .strip = "phonejoinActivityEffect"},
    .barsPlace = {21, 70},
};
const ActivityListPanelBase::Look tabletLook{
    .background = "web328_381PanelBg",
    .bar = {.ground = "webBlackRectBg",
            .iconFrame = nullptr,
            .size = {300, 72},
            .textSize = 12,
            .joinSkin = "webbuttonshortRed",
            .joinHit = 1,
            .strip = "joinActivityEffect"},
    .barsPlace = {14, 50},
};

/// The state text of an event; none where Join stands, and none for a state that the list does not know.
std::string stateText(int state) {
    switch (state) {
        case 0: return tr(123);  // Not yet
        case 3: return tr(121);  // Ended
        case 4: return tr(120);  // Closed
        default: return "";
    }
}

void join(int activityId) { ActivityCGMessage::CG_CLICK_ACITVITY(activityId); }

}  // namespace

ActivityListPanel::ActivityListPanel() : ActivityListPanelBase(phoneLook) {}
WebActivityListPanel::WebActivityListPanel() : ActivityListPanelBase(tabletLook) {}

void ActivityListPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr(122));  // Event list
    showCloseBtn();
    bars = add(ActivityBar::makeList(this, look.bar, &join, {this, &ActivityListPanelBase::fillBar}), look.barsPlace);
    NResponder::add(ApplicationCMD::MAIN_SCENE_BUTTON_EFFECT, this, [this] {
        if (PanelManager::getInstance()->currentShowPanelType() == PanelType::PANEL_ACTIVITY) setData();
    });
}

void ActivityListPanelBase::setData() {
    bars->setCount(int(ActivityModelLocator::getInstance()->activityArr().size()), false);
}

void ActivityListPanelBase::fillBar(ActivityBar& bar, int index) {
    const ActivityInfoData& event = *ActivityModelLocator::getInstance()->activityArr().at(std::size_t(index));
    const bool open = ActivityModelLocator::isRunning(event.state);
    bar.setData(event.activityId, {.icon = event.icon,
                                   .name = event.name,
                                   .time = event.timeDesc,
                                   .stateDesc = "",
                                   .desc = event.desc,
                                   .state = stateText(event.state),
                                   .joinLabel = open ? tr(29) : "",  // Join
                                   .glows = open});
}
