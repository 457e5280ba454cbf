// An input is the text of a single battle's report. It is read whole or refused whole, and whatever is read can be
// listed for the loading screen.

#include <cstdint>
#include <cstdlib>

#include "model/ModelWriter.h"
#include "model/battle/BattleReportCenter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto* center = BattleReportCenter::edit(ModelWriter());
    const auto before = center->report();
    if (!center->parseReport(std::string_view(reinterpret_cast<const char*>(data), size), 0)) {
        if (center->report() != before) std::abort();
        return 0;
    }
    center->getUsedSkillEffectIDList();
    center->getUsedBuffIDList();
    center->getAttackArmySolderIdList();
    center->getDefenceArmySolderIdList();
    center->getRideResList();
    center->getRideEffectList();
    center->getIsHaveRide(true);
    center->getIsHaveRide(false);
    return 0;
}
