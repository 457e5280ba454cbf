#pragma once

#include <optional>
#include <vector>

#include "components/MoneyItem.h"
#include "net/message/data/DiceData.h"
#include "platform/display/Sprite.h"

/// A reward of the dice board's task: the icon of its currency and its amount.
class TaskPrizeItem final : public Sprite {
public:
    /// Above what a task pays.
    static constexpr int mostPrizes = 12;

    struct Look {
        MoneyLook money;
        bool shortAmount;  // "15K" with the exact amount in its tooltip, else every digit
    };

    explicit TaskPrizeItem(const Look& look) : look_(look) {}
    TaskPrizeItem(Look&&) = delete;

    void setData(const TaskPrize& prize);
    MoneyItem* money() const { return money_; }

    /// The currency of a reward's type; none for a type that has no icon.
    static std::optional<MoneyKind> kindOf(int prizeType);
    /// The rewards that have an icon, in their order, as many as a task can show.
    static std::vector<TaskPrize> shown(const std::vector<TaskPrize>& prizes);

private:
    const Look& look_;
    Ref<MoneyItem> money_;
};
