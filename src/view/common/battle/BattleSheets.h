#pragma once

#include "resource/loading/MiniQueueLoader.h"

/// What a replay needs from the resource server before it can play, as items of a loading queue, and where each item
/// goes once loaded. The loading screens of single and of group battles share them.
namespace BattleSheets {

struct Used {
    std::vector<int> skills, buffs;
    std::vector<std::string> attackers, defenders;  // the figures' models
};

/// The skill effects (with that of every attack), the buff effects and both sides' figures that are not stored yet.
std::vector<MiniQueueLoader::Item> missing(const Used& used);
/// From either report centre.
template <class Report>
std::vector<MiniQueueLoader::Item> missing(const Report& report) {
    return missing(Used{report.getUsedSkillEffectIDList(), report.getUsedBuffIDList(),
                        report.getAttackArmySolderIdList(), report.getDefenceArmySolderIdList()});
}
/// Stores an item that `missing` asked for; false for any other.
bool store(const MiniQueueLoader::Item& item, const MiniQueueLoader::Content& content);

/// "3/12（40%）": the items taken of all, and the share of their bytes.
std::string countText(const MiniQueueLoader::Progress& progress);
void logFailure(const MiniQueueLoader::Item& item);
/// Starts loading the effects of the result window while the loading screen fades.
void loadResultEffects(bool won);

}  // namespace BattleSheets
