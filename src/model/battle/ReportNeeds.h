#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "model/battle/BattleReport.h"

/// What a replay must load before it plays, gathered from its report: each id once, in the order first met.
namespace ReportNeeds {

template <class T>
void addOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

/// Visits every step of the rounds: of each action the attack steps, then the defence steps.
template <class Visit>
void eachStep(const BattleRounds& rounds, Visit visit) {
    for (const BattleRound& round : rounds) {
        for (const BattleAction& action : round) {
            for (const BattleStep& step : action.attack) visit(step);
            for (const BattleStep& step : action.defence) visit(step);
        }
    }
}

/// The photos of the army's soldiers.
void addPhotos(const BattleArmyVO& army, std::vector<std::string>& ids);
/// The skill effects that the step plays.
void addSkillEffects(const BattleStep& step, std::vector<int>& ids);
void addSpecialEffects(const BattleStep& step, std::vector<int>& ids);
/// The kinds of the buffs that the step shows.
void addBuffs(const BattleStep& step, std::vector<int>& kinds);

}  // namespace ReportNeeds
