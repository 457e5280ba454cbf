#pragma once

#include "shell/NResponder.h"

namespace ApplicationCMD {

/// The `GuideType` whose turn it is to offer the core guide; 0 is none.
inline constexpr BusEvent<int> CORED_GUIDE_CHANGE{"ApplicationCMD_cored_guide_change"};
inline constexpr BusEvent<> DATA_GOT{"ApplicationCMD_DATA_GOT"};
inline constexpr BusEvent<> GAME_SCENE_CLICKED{"ApplicationCMD_GAME_SCENE_CLICKED"};
inline constexpr BusEvent<> GAME_SCENE_INITED{"ApplicationCMD_GAME_SCENE_INITED"};
inline constexpr BusEvent<> STAGE_CLICKED{"ApplicationCMD_STAGE_CLICKED"};
inline constexpr BusEvent<> TIPS_HIDDEN{"ApplicationCMD_TIPS_HIDDEN"};
inline constexpr BusEvent<> TIPS_SHOWN{"ApplicationCMD_TIPS_SHOWN"};
inline constexpr BusEvent<> TWEEN_COMPLETED{"ApplicationCMD_TWEEN_COMPLETED"};
inline constexpr BusEvent<> TWEEN_STARTED{"ApplicationCMD_TWEEN_STARTED"};
/// The phone branch window raises this in place of the plain `DATA_GOT`.
inline constexpr BusEvent<> SUBCOMPANY_PANEL_DATA_GOT{
    "ApplicationCMD_DATA_GOT_com.qelt.game.brevo.view.panel.company.SubCompanyPanel"};

}  // namespace ApplicationCMD
