#pragma once

#include <vector>

#include "platform/Callback.h"
#include "shell/CDManager.h"
#include "shell/Long.h"

/// What is left of one secretary's learning time.
struct LeftTime {
    Long secretaryId;
    int currTimeDiff = 0;  // milliseconds
};

/// Counts down the times of all secretaries in learning. The first to run out stops them all, until the next `setData`.
class LearnCDItem final : public Object, public ICDItem {
public:
    using Times = std::vector<LeftTime>;

    explicit LearnCDItem(Callback<> onRunOver);

    void setData(Times times);
    const Times& times() const { return times_; }
    void run() override;

    /// Follows each tick.
    Callback<void(const Times&)> listener;

private:
    Callback<> onRunOver_;
    Times times_;
    int step_;
};
