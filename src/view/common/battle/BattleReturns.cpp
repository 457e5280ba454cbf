#include "view/common/battle/BattleReturns.h"

#include <map>
#include <stdexcept>
#include <string>

#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"

namespace BattleReturns {
namespace {

/// Made on first use, since the features add their rows while the program loads.
std::map<int, Row>& rows() {
    static std::map<int, Row> table;
    return table;
}

}  // namespace

void add(std::span<const Row> added) {
    for (const Row& row : added) {
        if (!rows().emplace(row.battleType, row).second)
            throw std::logic_error("two features return from the battle type " + std::to_string(row.battleType));
    }
}

const Row* find(int battleType) {
    const auto row = rows().find(battleType);
    return row == rows().end() ? nullptr : &row->second;
}

void back(FaceType key) {
    Doors::back(FaceManager::getInstance()->isRegistered(key) ? key : FaceType::FACE_SubCompanyMap);
}

}  // namespace BattleReturns
