#pragma once

#include "net/message/data/TeamBattleData.h"
#include "platform/display/Sprite.h"

class Button;
class GameImage;
class Shape;
class TextField;

/// An open team of the 3v3 lobby: its head, leader, level and members, and Join while the player may join it.
class ArmyItem final : public Sprite {
public:
    static constexpr int MAX_NUM = 3;  // the team's size
    static constexpr int STATE_JOIN = 0, STATE_FULL = 1, STATE_JOINED = 2;

    /// The rows of both trees measure so; the list steps by the height.
    static Size size();

    explicit ArmyItem(Callback<void(Long)> join) : join_(std::move(join)) {}

    void setArmyData(const TvtTeamInfoData& team);
    const TvtTeamInfoData& data() const { return mData; }

    Ref<Button> joinButton;
    Ref<TextField> status;

private:
    void build() override;

    Callback<void(Long)> join_;
    TvtTeamInfoData mData;
    Ref<GameImage> head_;
    Ref<TextField> leader_, level_, members_;
    Ref<Shape> outline_;
};
