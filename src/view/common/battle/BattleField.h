#pragma once

#include <memory>

#include "model/battle/BattleReport.h"
#include "platform/Timer.h"
#include "platform/display/Sprite.h"
#include "view/common/battle/BattleConfig.h"

class BattleArmy;
class IForce;

/// Replays the rounds of a battle on its two sides, on the timetable of `BattleConfig`. A single battle ends with
/// `fightEnd`; a fight of a group battle calls `fightEndHandler` instead.
///
///     field->setFightArmy();
///     field->start(std::shared_ptr<const BattleRounds>(report, &report->records_Report));
class BattleField : public Sprite {
public:
    /// The group layout places the sides by the group tables.
    explicit BattleField(bool groupLayout = false);
    ~BattleField() override;

    /// Resets, and places both sides and their cars from the single battle last parsed.
    void setFightArmy();
    /// Resets, and places the two sides of a fight of a group battle. No cars.
    void setGroupFightArmy(const BattleArmyVO* attacker, const BattleArmyVO* defender);
    /// Plays the rounds 1 s later, in place of any that it was playing. It keeps them while it plays and never
    /// changes them.
    void start(std::shared_ptr<const BattleRounds> rounds);
    /// Stops at once: clears both sides, stops the timers and cancels every pending step.
    virtual void reset();
    void startRideMove();
    void stopRideMove();
    /// Clears the defender only.
    void clearDefenceArmy();

    /// A group field plays four times as fast, and its sides move and shrink.
    void setIsGroupBattle(bool group);
    void setFightResult(const BattleResult& result) { fightResult_ = result; }
    /// The field number and the defender number of the current fight.
    Point position;
    int fieldIndex = 0;
    Callback<void(const BattleResult&, int fieldIndex)> fightEndHandler;

    Signal<> fightEnd;

    BattleArmy* attackArmy() const { return attackArmy_; }
    BattleArmy* defenceArmy() const { return defenceArmy_; }
    bool playing() const { return bool(rounds_); }

protected:
    void build() override;
    /// Makes the two sides; the defender first, so that the attacker is drawn over it.
    virtual void initArmy();
    /// Whom a step's skill name goes to; by default the unit that the step names.
    virtual Callback<void(const std::string&)> getRideShowSkillFn(const BattleStep& step, IForce* unit);
    /// Runs after that many seconds, or at once for 0. A reset cancels it.
    void delayedCall(double seconds, Callback<> call);

    Ref<BattleArmy> attackArmy_, defenceArmy_;
    /// Over both sides.
    Ref<Sprite> popUpLayer_ = make<Sprite>();
    bool groupLayout_;

private:
    void roundTick();
    void actionTick();
    void execute(const BattleAction& action);
    void applyStep(const BattleStep& step, double reactionDelay);
    IForce* findUnit(const BattleStep& step) const;
    void finish();

    Ref<Timer> roundTimer_ = make<Timer>(BattleConfig::roundInterval, 1);
    Ref<Timer> actionTimer_ = make<Timer>(BattleConfig::actionInterval, 1);
    /// Owns the pending calls: a reset replaces it, which ends them.
    Ref<Object> pending_ = make<Object>();
    std::shared_ptr<const BattleRounds> rounds_;
    std::size_t nextRound_ = 0, currentRound_ = 0, nextAction_ = 0;
    int speed_ = 1;
    bool groupBattle_ = false;
    Callback<void(const std::string&)> rideShowSkillFn_;
    BattleResult fightResult_;
};
