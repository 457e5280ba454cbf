/*
 * Turns a secretary's figures into short label texts: her name with level, and the two hiring
 * costs, each coloured by comparing it with what the player holds at the moment of the call.
 */
#include "view/secretary/SecretaryTexts.h"

#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/data/SecretaryData.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"

namespace {

constexpr Color enough = 0x22AB37, lacking = 0xFE0000;

// The member pointer picks which holding to compare. Holding exactly the needed amount counts as
// enough; without a player record the number comes out in the lacking colour.
std::string requirement(int needed, Observable<s32> HumanInfoData::*holding) {
    const HumanInfoData* player = PlayerDataLocator::getInstance()->humanInfo;
    return colored(std::to_string(needed), player && needed <= (player->*holding).get() ? enough : lacking);
}

}  // namespace

namespace SecretaryTexts {

std::string nameAndLevel(const SecretaryData& secretary, const char* open, const char* close) {
    return secretary.name + open + StringUtil::format(tr(8), secretary.level) + close;  // Lv{0}
}

std::string honorNeeded(const SecretaryData& candidate) {
    return requirement(candidate.requireHonor, &HumanInfoData::honor);
}
std::string goldNeeded(const SecretaryData& candidate) {
    return requirement(candidate.costMoney, &HumanInfoData::gold);
}

}  // namespace SecretaryTexts
