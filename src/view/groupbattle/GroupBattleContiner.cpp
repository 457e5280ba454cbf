/*
 * Plays back a group battle report on several battlefields at once. showSecretary stops what is
 * running, fetches the report, places the first armies and starts the first round. startNextRound
 * gives the round's fights to the fields, and each field reports its end to oneRoundEndHandler,
 * which starts the next round once all started fights are over. After the last round the result
 * goes to the result panel. playing_ guards both methods, so fights that end after stop have no
 * effect.
 */
#include "view/groupbattle/GroupBattleContiner.h"

#include "components/Pick.h"
#include "model/battle/WebGroupBattleReportCenter.h"
#include "shell/GameConfig.h"
#include "view/common/battle/BattleArmy.h"
#include "view/common/battle/BattleField.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/groupbattle/GroupBattleSecShow.h"
#include "view/groupbattle/IGroupBattleResult.h"

namespace {

constexpr GroupBattleContinerBase::Layout phone{
    .fields = {Point{0, 456}, Point{123, 519}, Point{246, 582}},
    .attackers = {Point{38, 490}, Point{438, 490}, Point{438, 490}},
    .defenders = {Point{254, 406}, Point{377, 468}, Point{500, 530}},
    .secShow = {0, 739},
};
constexpr GroupBattleContinerBase::Layout web{
    .fields = {Point{126, 453}, Point{291, 537}, Point{458, 620}},
    .attackers = {Point{38, 720}, Point{438, 720}, Point{438, 720}},
    .defenders = {Point{448, 383}, Point{613, 467}, Point{780, 550}},
    .secShow = {650, 657},
};
constexpr GroupBattleContinerBase::Layout ipad{
    .fields = {Point{153, 615}, Point{318, 699}, Point{485, 782}},
    .attackers = {Point{38, 900}, Point{438, 900}, Point{438, 900}},
    .defenders = {Point{520, 537}, Point{685, 621}, Point{852, 704}},
    .secShow = {630, 803},
};

constexpr int attackerDirection = 1, defenderDirection = -1;

// Gives null past the end, which stands for no army. The pointer refers into the list, so it is
// only good while the list is unchanged.
template <class T>
const T* at(const std::vector<T>& list, std::size_t i) {
    return i < list.size() ? &list[i] : nullptr;
}

}  // namespace

void GroupBattleContinerBase::build() {
    attackers_ = add(make<Sprite>());
    defenders_ = add(make<Sprite>());
    fields_ = add(make<Sprite>());
}

std::size_t GroupBattleContinerBase::roundsLeft() const {
    // The min keeps the unsigned subtraction from wrapping below zero. With 5 rounds and
    // nextRound_ at 2 it gives 3.
    return report_ ? report_->records_Report.size() - std::min(nextRound_, report_->records_Report.size()) : 0;
}

// Creates a slot only when i is exactly the current size, so callers have to ask for slots in
// order from 0; skipping one would index past the end.
BattleArmy* GroupBattleContinerBase::waitingSlot(std::vector<Ref<BattleArmy>>& slots, std::size_t i, int direction,
                                                 Point place) {
    if (i == slots.size()) {
        slots.push_back(make<BattleArmy>(direction, true));
        slots[i]->setIsGroupBattle(true);
        slots[i]->setPosition(place);
    }
    return slots[i];
}

void GroupBattleContinerBase::layOut() {
    // Used to index the layout's places, so roundBattleTimes must not exceed the number of places
    // in each list.
    const auto n = std::size_t(roundBattleTimes);
    for (std::size_t i = 0; i < n; ++i) {
        attackers_->addChild(waitingSlot(attackPrepareArmyArray, i, attackerDirection, layout_.attackers[i]));
        defenders_->addChild(waitingSlot(defencePrepartArmyArray, i, defenderDirection, layout_.defenders[i]));
        if (i == battleFieldArray.size()) {
            const auto field = make<BattleField>(true);
            field->fieldIndex = int(i);
            field->setIsGroupBattle(true);
            field->setPosition(layout_.fields[i]);
            // The result pointer is made from a reference and is only meant for the duration of
            // the call.
            field->fightEndHandler = {
                this, [this](const BattleResult& result, int index) { oneRoundEndHandler(&result, index); }};
            battleFieldArray.push_back(field);
        }
        // Done for existing fields too, because a report with fewer fields may have taken them off
        // the stage.
        fields_->addChild(battleFieldArray[i]);
    }
    // Surplus slots leave the stage but stay in their arrays for reuse. Going from 3 fields to 2
    // takes off index 2, and a later report with 3 brings it back.
    const auto takeOff = [n](const auto& slots) {
        for (std::size_t i = n; i < slots.size(); ++i) slots[i]->removeFromParent();
    };
    takeOff(attackPrepareArmyArray);
    takeOff(defencePrepartArmyArray);
    takeOff(battleFieldArray);
    fieldStates_.resize(battleFieldArray.size());
    if (!secShow) {
        secShow = add(makeSecShow(), layout_.secShow);
    }
}

void GroupBattleContinerBase::showSecretary() {
    // Comes first because it resets the fields and counters of the previous report before report_
    // is replaced. If there is no new report, the stage simply stays stopped.
    stop();
    report_ = WebGroupBattleReportCenter::getInstance()->report();
    if (!report_) return;
    // A count of 0 or less keeps the number of fields used before.
    if (report_->concurrentFightNum > 0) roundBattleTimes = std::min(report_->concurrentFightNum, mostFields);
    layOut();

    const auto& attackers = report_->attackArmyVOArray;
    const auto& defenders = report_->defenceArmyVOArray;
    const auto n = std::size_t(roundBattleTimes);
    for (std::size_t i = 0; i < n; ++i) {
        // Armies 0 to n-1 begin on the fields and the next n wait beside them: with n = 3, army 4
        // waits in slot 1.
        const BattleArmyVO* waiting = at(attackers, i + n);
        waiting ? attackPrepareArmyArray[i]->setArmyData(*waiting) : attackPrepareArmyArray[i]->clear();
    }
    for (std::size_t i = 0; i < defencePrepartArmyArray.size(); ++i) {
        const BattleArmyVO* waiting = at(defenders, i + n);
        waiting ? defencePrepartArmyArray[i]->setArmyData(*waiting) : defencePrepartArmyArray[i]->clear();
    }
    for (std::size_t i = 0; i < battleFieldArray.size(); ++i) {
        battleFieldArray[i]->setGroupFightArmy(at(attackers, i), at(defenders, i));
        // The defender that stands on the field from the start counts as its latest.
        fieldStates_[i] = {.defender = at(defenders, i) ? std::optional<int>(int(i)) : std::nullopt};
    }
    secShow->setData(report_->soldiersInfo, report_->enmysNum());

    battleTimes = 0;
    nextRound_ = 0;
    playing_ = true;
    startNextRound();
}

void GroupBattleContinerBase::startNextRound() {
    if (!report_ || !playing_) return;
    // Past the last round the playback ends here and the result is shown; a report without rounds
    // comes here at once.
    if (nextRound_ >= report_->records_Report.size()) {
        playing_ = false;
        return showResult();
    }
    const auto& round = report_->records_Report[nextRound_++];
    const int n = roundBattleTimes;
    battleTimes = roundFights_ = 0;
    for (auto& state : fieldStates_) state.busy = false;

    // A fight that ends while start is still running must not open the next round in the middle of
    // this loop; oneRoundEndHandler checks this flag.
    starting_ = true;
    for (std::size_t k = 0; k < round.size(); ++k) {
        const std::optional<GroupFight>& fight = round[k];
        const int f = fight ? fight->fieldIndex : 0;
        const int d = fight ? fight->defenderIndex : 0;
        // A fight whose field is out of range or already taken in this round is skipped and not
        // counted, so the round does not wait for it.
        if (fight && f >= 0 && f < n && std::size_t(f) < battleFieldArray.size() &&
            !fieldStates_[std::size_t(f)].busy) {
            // The same defender may still stand on the field of an earlier fight, so it is removed
            // there before it appears on the new one.
            for (std::size_t other = 0; other < battleFieldArray.size(); ++other) {
                if (fieldStates_[other].defender == d) battleFieldArray[other]->clearDefenceArmy();
            }
            BattleField* field = battleFieldArray[std::size_t(f)];
            field->setGroupFightArmy(&fight->attacker, &fight->defender);
            field->setFightResult(fight->result);
            field->position = {double(f), double(d)};
            fieldStates_[std::size_t(f)] = {.defender = d, .busy = true};
            ++roundFights_;
            // This shared_ptr points at the fight's records but shares ownership of the whole
            // report, so the records live on while the field holds it, even if report_ is
            // replaced.
            field->start(std::shared_ptr<const BattleRounds>(report_, &fight->records));
            secShow->setSecState(int(k), GroupBattleSecShowBase::FIGHTING);
        }
        // Defenders below n never waited in a slot. Others free slot d % n: with n = 3, defender 4
        // clears slot 1. An empty entry counts as defender 0 and clears nothing.
        if (n > 0 && d >= n) {
            const auto slot = std::size_t(d % n);
            if (slot < defencePrepartArmyArray.size()) defencePrepartArmyArray[slot]->clear();
        }
    }
    starting_ = false;
    // Idle fields have nothing to wait for: a round without fights is over here.
    if (battleTimes >= roundFights_) startNextRound();
}

// A null result or a field index of -1 still counts as a finished fight but changes no win or loss
// mark.
void GroupBattleContinerBase::oneRoundEndHandler(const BattleResult* result, int fieldIndex) {
    if (!playing_) return;
    if (result && fieldIndex != -1) {
        if (result->won()) {
            secShow->setSecState(fieldIndex, GroupBattleSecShowBase::WON);
            secShow->enmyNumChange(0);
        } else {
            secShow->setSecState(fieldIndex, GroupBattleSecShowBase::LOST);
        }
    }
    ++battleTimes;
    if (!starting_ && battleTimes >= roundFights_) startNextRound();
}

void GroupBattleContinerBase::stop() {
    for (const auto& field : battleFieldArray) field->reset();
    // Moving to the end makes roundsLeft return 0 after a stop.
    if (report_) nextRound_ = report_->records_Report.size();
    roundFights_ = battleTimes = 0;
    playing_ = false;
}

// Skips the rest of the playback and goes straight to the result, if a report was loaded.
void GroupBattleContinerBase::reset() {
    stop();
    if (report_) showResult();
}

// Reads report_ without a check, so callers have to make sure that there is one. Does nothing if
// the result panel is not shown.
void GroupBattleContinerBase::showResult() {
    const Ref<IGroupBattleResult> panel = Doors::shown<IGroupBattleResult>(PanelType::GROUP_BATTLE_RESULT);
    if (panel) panel->setData(report_->result_report);
}

GroupBattleContiner::GroupBattleContiner() : GroupBattleContinerBase(phone) {}
Ref<GroupBattleSecShowBase> GroupBattleContiner::makeSecShow() const { return make<GroupBattleSecShow>(); }

WebGroupBattleContiner::WebGroupBattleContiner() : GroupBattleContinerBase(pickByTablet(ipad, web)) {}
Ref<GroupBattleSecShowBase> WebGroupBattleContiner::makeSecShow() const { return make<WebGroupBattleSecShow>(); }
