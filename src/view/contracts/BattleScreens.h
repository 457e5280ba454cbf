#pragma once

#include "platform/Callback.h"

/// The loading screens of the two kinds of battle, which the app's wiring of each battle feature fills. Each puts its
/// screen over the prompt layer and starts it, for the report that has just been parsed.
namespace BattleScreens {
/// For `BattleReportCenter`.
inline Callback<> showBattleLoading;
/// For `WebGroupBattleReportCenter`.
inline Callback<> showGroupBattleLoading;
}  // namespace BattleScreens
