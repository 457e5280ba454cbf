/*
 * Replaces the event list and then drops the events that listOnly did not name: with 1 and 3
 * named, events 3, 2, 1 become 3, 1.
 */
#include "model/ActivityModelLocator.h"

#include <algorithm>

void ActivityModelLocator::setActivityArray(std::vector<Ref<ActivityInfoData>> activities) {
    entries_.assign(activities.begin(), activities.end());
    if (listed_.empty()) return;
    std::erase_if(entries_, [this](const Ref<ActivityInfoData>& activity) {
        return std::ranges::count(listed_, activity->activityId) == 0;
    });
}
