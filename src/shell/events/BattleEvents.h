#pragma once

#include "shell/NResponder.h"
#include "shell/events/MaskKey.h"

struct BattleStart;

namespace ApplicationCMD {

inline constexpr BusEvent<> BATTLE_3V3_REPLAY{"ApplicationCMD_battle_3v3_replay"};
/// A result is shown: the stars won (0 lost) and the report's `BattleType`.
inline constexpr BusEvent<int, int> BATTLE_FIGHT_END{"ApplicationCMD_battle_fight_end"};
inline constexpr BusEvent<> BATTLE_REPLAY{"ApplicationCMD_battle_replay"};
inline constexpr BusEvent<BattleStart> BATTLE_START{"ApplicationCMD_Battle_start"};
inline constexpr BusEvent<> BOSS_BATTLE_BLOOD_DROP{"ApplicationCMD_boss_battle_blood_drop"};
inline constexpr BusEvent<> BOSS_BATTLE_DRIVE_EFFECT{"ApplicationCMD_boss_battle_drive_effect"};
inline constexpr BusEvent<> BOSS_BATTLE_PANEL_NUM{"ApplicationCMD_boss_battle_panel_num"};
inline constexpr BusEvent<> BOSS_BATTLE_RANK{"ApplicationCMD_boss_battle_rank"};
inline constexpr BusEvent<> GROUP_BATTLE_REPLAY{"ApplicationCMD_group_battle_replay"};
inline constexpr BusEvent<BattleStart> GROUP_BATTLE_START{"ApplicationCMD_Group_Battle_start"};

}  // namespace ApplicationCMD

namespace MaskLoadingType {

/// What the feature's screens wait for behind the busy mask.
inline constexpr MaskKey BATTLE_GET_REPORT_PROGRESS{"BATTLE_GET_REPORT_PROGRESS"};

}  // namespace MaskLoadingType
