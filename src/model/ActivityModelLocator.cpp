#include "model/ActivityModelLocator.h"

#include "shell/GameConfig.h"

void ActivityModelLocator::setActivityArray(std::vector<Ref<ActivityInfoData>> activities) {
    entries_ = std::move(activities);
    if (!GameConfig::isPhone()) return;
    std::erase_if(entries_, [](const Ref<ActivityInfoData>& activity) {
        return std::count(openedOnIOSActivityId.begin(), openedOnIOSActivityId.end(), activity->activityId) == 0;
    });
}
