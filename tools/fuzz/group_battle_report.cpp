// An input is the text of a group battle's report. It is read whole or refused whole, and every fight that it holds
// names a field and a defender that the report has.

#include <cstdint>
#include <cstdlib>

#include "model/ModelWriter.h"
#include "model/battle/WebGroupBattleReportCenter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto* center = WebGroupBattleReportCenter::edit(ModelWriter());
    const auto before = center->report();
    if (!center->parseReport(std::string_view(reinterpret_cast<const char*>(data), size), 0)) {
        if (center->report() != before) std::abort();
        return 0;
    }
    for (const auto& round : center->records_Report()) {
        if (round.size() > std::size_t(center->concurrentFightNum())) std::abort();
        for (const auto& fight : round) {
            if (fight &&
                (fight->fieldIndex >= center->concurrentFightNum() || fight->defenderIndex >= center->enmysNum()))
                std::abort();
        }
    }
    center->getUsedSkillEffectIDList();
    center->getUsedSpecialEffectedIDList();
    center->getUsedBuffIDList();
    center->getAttackArmySolderIdList();
    center->getDefenceArmySolderIdList();
    return 0;
}
