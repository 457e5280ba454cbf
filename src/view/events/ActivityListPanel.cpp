/*
 * Supplies the event window with its title, its number of bars and each bar's content. It keeps no
 * list of its own: count and fillBar read the model when the base asks, so setData has only to
 * redraw. A bar's Join leads to join, which sends the event's id to the server.
 */
#include "view/events/ActivityListPanel.h"

#include "lang/Texts.h"
#include "model/ActivityModelLocator.h"
#include "net/message/c2s/ActivityCGMessage.h"
#include "shell/NResponder.h"
#include "shell/events/HudEvents.h"
#include "view/common/frame/PanelManager.h"

namespace {

/// The state text of an event; none where Join stands, and none for a state that the list does not know.
std::string stateText(int state) {
    // States 1 and 2, like any unlisted number, fall through to the empty text.
    switch (state) {
        case 0: return tr(123);  // Not yet
        case 3: return tr(121);  // Ended
        case 4: return tr(120);  // Closed
        default: return "";
    }
}

void join(int activityId) { ActivityCGMessage::CG_CLICK_ACITVITY(activityId); }

}  // namespace

ActivityListPanelBase::ActivityListPanelBase(const Look& look)
    : ActivityBarPanel(PanelType::PANEL_ACTIVITY, look, &join) {}

void ActivityListPanelBase::initPanel() {
    // This override replaces the base's set-up, so it has to call it before adding its own.
    ActivityBarPanel::initPanel();
    NResponder::add(ApplicationCMD::MAIN_SCENE_BUTTON_EFFECT, this, [this] {
        // The command is ignored while another window is the current one.
        if (PanelManager::getInstance()->currentShowPanelType() == PanelType::PANEL_ACTIVITY) setData();
    });
}

std::string ActivityListPanelBase::title() const { return tr(122); }  // Event list

int ActivityListPanelBase::count() const { return int(ActivityModelLocator::getInstance()->activityArr().size()); }

void ActivityListPanelBase::fillBar(ActivityBar& bar, int index) {
    const ActivityInfoData& event = *ActivityModelLocator::getInstance()->activityArr().at(std::size_t(index));
    // One test decides both the Join label and the glow, so they cannot disagree; an event that is
    // not running gets an empty label.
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
