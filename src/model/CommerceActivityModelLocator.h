#pragma once

#include "model/ActivityList.h"
#include "model/IModel.h"
#include "net/message/data/ChamberEventData.h"

/// The chamber's events.
class CommerceActivityModelLocator final : public Model<CommerceActivityModelLocator>,
                                           public ActivityList<CommerceActivityInfoDetailData> {
public:
    void setActivityArray(std::vector<CommerceActivityInfoDetailData> activities) { entries_ = std::move(activities); }

    std::vector<int> chamberActivityEffectList;  // the events in which a reward waits
};
