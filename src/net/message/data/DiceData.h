#pragma once

#include <optional>

#include "net/base/Wire.h"

/// A die that a message carries: 0 when nothing was thrown, else the face it came to rest on. The number is read here
/// and nowhere else: one off the die, which the server should never send, still counts as a throw, but it pictures
/// face one and nothing rolls to it.
class Die {
public:
    static constexpr int faces = 6;

    /// A message is written with the plain number, `.points = 3`.
    constexpr Die(s32 number = 0) : number_(number) {}

    bool thrown() const { return number_ != 0; }
    /// The face to roll to, 1 to 6; none for no throw or a number off the die.
    std::optional<int> rolled() const {
        return number_ >= 1 && number_ <= faces ? std::optional<int>(number_) : std::nullopt;
    }
    /// The face that pictures it, 1 to 6.
    int face() const { return rolled().value_or(1); }
    void wire(Wire& io) { io(number_); }

private:
    s32 number_;
};

/// A line of the chamber dice ranking.
struct RankInfoData {
    std::string name;
    s32 score = 0;
    s32 rank = 0;  // from 0
    void wire(Wire& io) { io(name, score, rank); }
};

/// A prize of the chamber dice game that can be claimed.
struct RewardTypeInfoData {
    std::string rewardName;
    s32 rewardType = 0;  // sent back to claim it
    void wire(Wire& io) { io(rewardName, rewardType); }
};

/// A square of the dice board: the pictures of its background and of its prize.
struct PortItem {
    s32 qualityIconId = 0, typeIconId = 0;
    void wire(Wire& io) { io(qualityIconId, typeIconId); }
};

/// A reward of the dice board's task.
struct TaskPrize {
    s32 prizeType = 0;  // 1 to 8, which chooses the currency icon
    s32 prizeNum = 0;
    void wire(Wire& io) { io(prizeType, prizeNum); }
};

struct LuckyDice {
    s32 canUse = 0;    // 1 enabled
    s32 hasBuy = 0;    // 1 owned
    s32 riceType = 0;  // the kind of die, sent back to buy or use it
    std::string hint;
    void wire(Wire& io) { io(canUse, hasBuy, riceType, hint); }
};

/// A prize case along the dice board.
struct TreasureCase {
    s32 progress = 0, caseIcon = 0;
    std::string hint;
    void wire(Wire& io) { io(progress, caseIcon, hint); }
};
