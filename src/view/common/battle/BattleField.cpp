/*
 * Replays a recorded battle action by action, with two timers that hand control to each other. A
 * tick of the round timer picks the next round and starts the action timer. A tick of the action
 * timer plays one action and, once its waits are over, the timer is started again; when the round
 * has no more actions, the round timer takes over. The sides must be placed before start(),
 * because both setters reset the field and drop its rounds. Everything that waits belongs to
 * pending_, so replacing that object cancels it all together.
 */
#include "view/common/battle/BattleField.h"

#include "model/battle/BattleKeys.h"
#include "model/battle/BattleReportCenter.h"
#include "platform/Tween.h"
#include "shell/LogManager.h"
#include "view/common/battle/BattleArmy.h"
#include "view/common/battle/Ride.h"
#include "view/common/battle/Role.h"

namespace {

namespace Type = BattleActionTypeKeyDefine;

// In a group battle this divides the interval between rounds and the wait before an action takes
// effect: 0.8 s would become 0.2 s.
constexpr int groupSpeed = 4;
constexpr double groupAttackerY = 77, groupDefenderX = 154;
constexpr int trustBrotherEffect = 54;

}  // namespace

BattleField::BattleField(bool groupLayout) : groupLayout_(groupLayout) {}

BattleField::~BattleField() = default;

void BattleField::build() {
    initArmy();
    popUpLayer_->setChildrenTouchable(false);
    addChild(popUpLayer_);
    attackArmy_->setPopUpLayer(popUpLayer_);
    defenceArmy_->setPopUpLayer(popUpLayer_);
    roundTimer_->ticked.connect(this, &BattleField::roundTick);
    actionTimer_->ticked.connect(this, &BattleField::actionTick);
}

void BattleField::initArmy() {
    defenceArmy_ = make<BattleArmy>(-1, groupLayout_);
    addChild(defenceArmy_);
    attackArmy_ = make<BattleArmy>(1, groupLayout_);
    addChild(attackArmy_);
}

void BattleField::setFightArmy() {
    reset();
    const auto* center = BattleReportCenter::getInstance();
    attackArmy_->setArmyData(center->attackArmyVO());
    defenceArmy_->setArmyData(center->defenceArmyVO());
    // An exception from a car is logged and goes no further, so the battle can still play. One
    // thrown for the attacker's car ends the loop before the defender's turn.
    try {
        for (BattleArmy* army : {attackArmy_.get(), defenceArmy_.get()}) {
            const bool has = center->getIsHaveRide(army == attackArmy_);
            army->setHasRide(has);
            if (has) army->getRide()->setRideData();
        }
    } catch (const std::exception& error) {
        logDebug("the cars could not be set up", error.what());
    }
}

void BattleField::setGroupFightArmy(const BattleArmyVO* attacker, const BattleArmyVO* defender) {
    reset();
    attackArmy_->setHasRide(false);
    defenceArmy_->setHasRide(false);
    // A null side stays empty, as reset() has just cleared it.
    if (attacker) attackArmy_->setArmyData(*attacker);
    if (defender) defenceArmy_->setArmyData(*defender);
}

// Takes over from a running replay without clearing the sides, so those placed by the last setter
// are the ones that fight.
void BattleField::start(std::shared_ptr<const BattleRounds> rounds) {
    // What an earlier start left pending would play into this one.
    roundTimer_->stop();
    actionTimer_->stop();
    pending_ = make<Object>();
    rounds_ = std::move(rounds);
    nextRound_ = nextAction_ = 0;
    delayedCall(BattleConfig::startDelay, {this, [this] { roundTimer_->start(); }});
}

void BattleField::reset() {
    attackArmy_->clear();
    defenceArmy_->clear();
    roundTimer_->stop();
    actionTimer_->stop();
    // Drops the waiting calls, which hold plain pointers to units of the sides cleared above.
    pending_ = make<Object>();
    rounds_.reset();
}

void BattleField::startRideMove() {
    for (BattleArmy* army : {attackArmy_.get(), defenceArmy_.get()}) {
        if (Ride* ride = army->getRide()) ride->startMove();
    }
}

void BattleField::stopRideMove() {
    for (BattleArmy* army : {attackArmy_.get(), defenceArmy_.get()}) {
        if (Ride* ride = army->getRide()) ride->stopMove();
    }
}

void BattleField::clearDefenceArmy() { defenceArmy_->clear(); }

void BattleField::setIsGroupBattle(bool group) {
    groupBattle_ = group;
    if (!group) return;
    speed_ = groupSpeed;
    attackArmy_->setY(groupAttackerY);
    defenceArmy_->setX(groupDefenderX);
    attackArmy_->setIsGroupBattle(true);
    defenceArmy_->setIsGroupBattle(true);
}

Callback<void(const std::string&)> BattleField::getRideShowSkillFn(const BattleStep&, IForce* unit) {
    return {pending_, [unit](const std::string& name) { unit->showSkillName(name); }};
}

void BattleField::delayedCall(double seconds, Callback<> call) {
    if (seconds <= 0) return call();
    // The pending object owns the call, so that a reset, which replaces it, ends the call.
    Tween::delayedCall(seconds, {pending_, [call] { call(); }});
}

void BattleField::roundTick() {
    roundTimer_->stop();
    for (BattleArmy* army : {attackArmy_.get(), defenceArmy_.get()}) {
        if (Ride* ride = army->getRide()) ride->clearEffect();
    }
    roundTimer_->setDelay(BattleConfig::roundInterval / speed_);
    if (!rounds_) return;
    // With three rounds the ticks take 0, 1 and 2 and the fourth ends the battle, so the last
    // round is still followed by a full interval. An empty report ends at the first tick.
    if (nextRound_ >= rounds_->size()) return finish();
    currentRound_ = nextRound_++;
    nextAction_ = 0;
    actionTimer_->start();
}

void BattleField::actionTick() {
    actionTimer_->stop();
    if (!rounds_) return;
    const BattleRound& round = (*rounds_)[currentRound_];
    if (nextAction_ >= round.size()) return roundTimer_->start();
    execute(round[nextAction_++]);
}

void BattleField::execute(const BattleAction& action) {
    // An action without an actor is passed over, and its defence steps are not played either.
    if (action.attack.empty() || action.attack.front().empty) return actionTimer_->start();
    const BattleStep& actor = action.attack.front();
    const int type = actor.actionType.value_or(Type::NORMAL);
    if (IForce* unit = findUnit(actor)) {
        // NONE_ACT updates the actor without an attack. A special skill shows its effects first,
        // and the attack follows after specialSkillAttackDelay.
        if (type != Type::NONE_ACT && type != Type::SPECIAL_SKILL) unit->attack();
        applyStep(actor, 0);
        if (type == Type::SPECIAL_SKILL)
            delayedCall(BattleConfig::specialSkillAttackDelay, {this, [unit] { unit->attack(); }});
    }
    if (type == Type::NONE_ACT) return actionTimer_->start();
    const double delay = BattleConfig::getAffectDelay(type) / speed_;
    // The rounds stay while a step that points into them waits.
    delayedCall(delay, {this, [this, &action, type, keep = rounds_] {
                            for (const BattleStep& step : action.defence)
                                applyStep(step, BattleConfig::skillImageDelay(type));
                        }});
    // The pause counts from the hit: with a delay of 0.5 s and a pause of 0.3 s the action timer
    // starts after 0.8 s, and its own interval follows.
    delayedCall(delay + BattleConfig::actionPause, {this, [this] { actionTimer_->start(); }});
}

// Skill effects, energy and beaten() come at once; the name, car effect, pop-up, flag, buffs and
// amount wait for `reaction` seconds, which is 0 for the actor. An unset field changes nothing,
// but a set 0 counts: an amount of 0 is passed on to the unit.
void BattleField::applyStep(const BattleStep& step, double reaction) {
    IForce* unit = findUnit(step);
    if (!unit) return;
    const auto later = [&](auto show) { delayedCall(reaction, {this, show}); };
    if (step.skillEffectId) unit->playSkillEffect(*step.skillEffectId);
    if (step.specialSkillEffectId) unit->playSpecileEffect(*step.specialSkillEffectId);
    if (step.trustBrotherChun) unit->playSkillEffect(trustBrotherEffect);
    if (step.skillName) {
        rideShowSkillFn_ = getRideShowSkillFn(step, unit);
        // The waiting call takes its own copy, as the next step with a skill name overwrites the
        // member.
        later([show = rideShowSkillFn_, name = *step.skillName] { show(name); });
    }
    if (step.rideSkillEffectId) {
        if (auto* ride = dynamic_cast<Ride*>(unit))
            later([ride, id = *step.rideSkillEffectId] { ride->showEffect(id); });
    }
    if (step.popupType && step.popupValue)
        later([unit, type = *step.popupType, value = *step.popupValue] { unit->showPopUp(type, value); });
    if (step.actionFlags) later([unit, flag = *step.actionFlags] { unit->showActionFlag(flag); });
    if (step.energy) unit->soldierEnergyChangeTo(*step.energy);
    if (step.buffFlags)
        later([unit, kinds = ArmyBuffType::getTypesByMask(*step.buffFlags)] { unit->updateBuffs(kinds); });
    if (step.isAttacked == 1) unit->beaten();
    if (step.amount) later([unit, amount = *step.amount] { unit->soldierAmountChangeTo(amount); });
}

IForce* BattleField::findUnit(const BattleStep& step) const {
    // Any side other than 0 means the defender. The result can be null, as for a side without a
    // car, so callers test it.
    const BattleArmy* army = step.side == 0 ? attackArmy_.get() : defenceArmy_.get();
    if (step.index == RideEffectConfig::RIDE_INDEX) return army->getRide();
    return army->getForce(step.index);
}

void BattleField::finish() {
    // Released before the end is reported, so playing() is already false in the handler, and a
    // start() made from there keeps its new rounds.
    rounds_.reset();
    if (groupBattle_) return fightEndHandler(fightResult_, fieldIndex);
    fightEnd.emit();
}
