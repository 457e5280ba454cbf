#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "model/battle/BattleReport.h"
#include "platform/display/Sprite.h"

class BattleArmy;
class BattleField;
class GroupBattleSecShowBase;

/// Plays a group battle: up to three fields side by side, each a one-against-one fight of the group round, with the
/// armies that wait beside them and the team's strip. It opens the result window when the rounds are used up.
class GroupBattleContinerBase : public Sprite {
public:
    /// Slot i of each kind, in the player's own coordinates.
    struct Layout {
        std::array<Point, 3> fields, attackers, defenders;
        Point secShow;
    };
    static constexpr int mostFields = 3;

    /// Plays the report that the report centre holds now, from its first group round.
    void showSecretary();
    /// Ends the playback at once and opens the result window.
    void reset();
    /// Stops every field and drops the rounds, without a result.
    void stop();
    /// A field's fight has ended; an idle field has no result and no index.
    void oneRoundEndHandler(const BattleResult* result, int fieldIndex = -1);

    int roundBattleTimes = 0;  // the fields of the current battle
    int battleTimes = 0;       // the fights of the current group round that have ended
    std::vector<Ref<BattleField>> battleFieldArray;
    std::vector<Ref<BattleArmy>> attackPrepareArmyArray, defencePrepartArmyArray;
    Ref<GroupBattleSecShowBase> secShow;

    /// The group rounds still to play.
    std::size_t roundsLeft() const;

protected:
    explicit GroupBattleContinerBase(const Layout& layout) : layout_(layout) {}
    virtual Ref<GroupBattleSecShowBase> makeSecShow() const = 0;

private:
    void build() override;
    void layOut();
    void startNextRound();
    void showResult();
    BattleArmy* waitingSlot(std::vector<Ref<BattleArmy>>& slots, std::size_t i, int direction, Point place);

    const Layout& layout_;
    Ref<Sprite> attackers_, defenders_, fields_;
    std::shared_ptr<const GroupBattleReport> report_;  // the one being played
    std::size_t nextRound_ = 0;
    int roundFights_ = 0;    // started in the current group round
    bool starting_ = false;  // while the fights of a group round are being started
    bool playing_ = false;   // from the start until the result or a stop
    struct FieldState {
        std::optional<int> defender;  // of the latest fight started on it
        bool busy = false;            // it fights in the current group round
    };
    std::vector<FieldState> fieldStates_;
};

class GroupBattleContiner final : public GroupBattleContinerBase {
public:
    GroupBattleContiner();

private:
    Ref<GroupBattleSecShowBase> makeSecShow() const override;
};

class WebGroupBattleContiner final : public GroupBattleContinerBase {
public:
    WebGroupBattleContiner();

private:
    Ref<GroupBattleSecShowBase> makeSecShow() const override;
};
