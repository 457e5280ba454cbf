#pragma once

#include "net/message/data/QuestData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

/// One item among the rewards of a quest. A press asks the server for its tooltip.
class RewardItem final : public Sprite, public ITips {
public:
    static constexpr double rowHeight = 50;

    RewardItem(const QuestBonusItemData& bonus, double width);
    void showTips(Event& event) override;

private:
    void build() override;

    QuestBonusItemData bonus_;
    double width_;
};
