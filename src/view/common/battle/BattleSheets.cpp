/*
 * Lists the sheets a replay still lacks as queue items and, once an item is loaded, hands its
 * bytes to the resource store it belongs to. The two halves meet in the item's id: `missing` puts
 * a prefix before the sheet's name, and `store` picks the store by that prefix and cuts it off
 * again, so both must change together.
 */
#include "view/common/battle/BattleSheets.h"

#include "lang/Texts.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/PathProxy.h"
#include "resource/figures/RolePngResource.h"
#include "resource/figures/SkillEffectPngResource.h"
#include "shell/LogManager.h"

namespace {

// No prefix may begin another, since `store` takes the first that matches.
constexpr std::string_view skillPrefix = "ZJN", buffPrefix = "ZBuff", rolePrefix = "Role";
constexpr int attackSkill = 2;                                  // the effect of every attack
constexpr int skillText = 130, buffText = 354, roleText = 137;  // Skill Resource, Effect Resource, Character Resource
constexpr int errorHead = 10246, errorTail = 10247;             // Loading:, Error

}  // namespace

namespace BattleSheets {

std::vector<MiniQueueLoader::Item> missing(const Used& used) {
    std::vector<MiniQueueLoader::Item> items;
    const auto skill = [&](int id) {
        const std::string name = std::to_string(id);
        if (!SkillEffectPngResource::isEffectIn(name))
            items.push_back(
                {fmt::format("{}{}", skillPrefix, name), PathProxy::getSkillEffectPath(name), true, tr(skillText)});
    };
    for (const int id : used.skills) skill(id);
    // Asked for whether or not the report lists it, since `Role::attack` plays effect 2 at every
    // blow.
    skill(attackSkill);
    for (const int kind : used.buffs) {
        if (!SkillEffectPngResource::isEffectIn(fmt::format("Buff{}", kind)))
            items.push_back({fmt::format("{}{}", buffPrefix, kind), PathProxy::getBuffEffectPath(std::to_string(kind)),
                             true, "Buff" + tr(buffText)});
    }
    // A figure is looked up by model and side but loaded as two sheets, one per action digit: an
    // attacker's model "12" is checked as "120" and queued as "Role1200" and "Role1201".
    const auto roles = [&](const std::vector<std::string>& models, const char* side) {
        for (const std::string& model : models) {
            if (RolePngResource::isRoleResourceIn(model + side)) continue;
            for (const char* action : {"0", "1"}) {
                const std::string sheet = model + side + action;
                items.push_back(
                    {fmt::format("{}{}", rolePrefix, sheet), PathProxy::getBattleRolePath(sheet), true, tr(roleText)});
            }
        }
    };
    roles(used.attackers, "0");
    roles(used.defenders, "1");
    return items;
}

bool store(const MiniQueueLoader::Item& item, const MiniQueueLoader::Content& content) {
    const std::string& id = item.id;
    if (id.starts_with(skillPrefix)) {
        SkillEffectPngResource::parsePngData(content.bytes, id.substr(skillPrefix.size()));
    } else if (id.starts_with(rolePrefix)) {
        RolePngResource::parsePngData(content.bytes, id.substr(rolePrefix.size()));
    } else if (id.starts_with(buffPrefix)) {
        // Buff effects share the skill effects' store, where `missing` looks them up as "Buff3";
        // dropping only the Z of "ZBuff3" gives that name.
        SkillEffectPngResource::parsePngData(content.bytes, id.substr(1));  // "Buff3"
    } else {
        return false;
    }
    return true;
}

std::string countText(const MiniQueueLoader::Progress& progress) {
    // A total of 0 counts as 0% instead of dividing by zero; 2 of 3 bytes give 66, as the fraction
    // is cut off.
    const int percent = progress.bytesTotal > 0 ? int(progress.bytesLoaded * 100 / progress.bytesTotal) : 0;
    return fmt::format("{}/{}（{}%）", progress.taken, progress.total, percent);
}

void logFailure(const MiniQueueLoader::Item& item) { logDebug(tr(errorHead), item.url, tr(errorTail)); }

void loadResultEffects(bool won) {
    if (won) {
        CommonEffectPngResource::loadEffectResource("tiaozhanguiguResult1");
        CommonEffectPngResource::loadEffectResource("fullScreenFlowerEffect");
    } else {
        CommonEffectPngResource::loadEffectResource("tiaozhanguiguResult3");
    }
}

}  // namespace BattleSheets
