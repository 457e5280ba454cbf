#pragma once

#include <memory>

#include "model/battle/BattleReport.h"
#include "platform/display/Image.h"

/// The single battle that the battle face plays, taken from `BattleReportCenter` when the face is shown. A report
/// that arrives while it is shown is not played, and changes neither the replay nor its result screen.
struct ShownBattle {
    /// What the report centre holds now.
    static ShownBattle current();

    const BattleResult& result() const;

    std::shared_ptr<const BattleReport> report;
    int battleType = 0;
    int backFaceType = 0;  // 0 leaves the way back to the battle type
    bool isEndNow = false;
    Ref<Image> background;
};
