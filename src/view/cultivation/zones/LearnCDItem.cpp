/*
 * Takes step_ off each time still above 0 and reports one found at 0 or below: with a step of
 * 1000, 500 becomes -500 and is reported a tick later.
 */
#include "view/cultivation/zones/LearnCDItem.h"

#include "shell/GameConfig.h"

LearnCDItem::LearnCDItem(Callback<> onRunOver) : onRunOver_(std::move(onRunOver)), step_(int(GameConfig::cdSpeed)) {}

void LearnCDItem::setData(Times times) {
    times_ = std::move(times);
    if (times_.empty()) return;
    CDManager::addItem(this);
    if (times_.front().currTimeDiff <= 0) onRunOver_();
}

void LearnCDItem::run() {
    // By index, since the handler may bring a new list.
    for (std::size_t i = 0; i < times_.size(); ++i) {
        if (times_[i].currTimeDiff > 0) {
            times_[i].currTimeDiff -= step_;
        } else {
            // Removed before the handler runs, since a handler that calls setData adds the item
            // again.
            CDManager::removeItem(this);
            onRunOver_();
        }
    }
    listener(times_);
}
