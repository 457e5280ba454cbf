#pragma once

#include "shell/NResponder.h"

namespace gc {
struct GC_CAR_CHANGE_PANAL;
struct GC_CAR_INFO;
struct GC_CAR_INFO_SKILL_PANAL;
struct GC_CAR_MODIFY_PANAL;
struct GC_CAR_SKILL_ITEM_USE;
struct GC_CAR_SKILL_LEVEL_PANAL;
struct GC_CAR_SKILL_PANAL;
struct GC_CAR_SKILL_RARITY_PANAL;
struct GC_CAR_SKILL_RARITY_TIPS;
struct GC_CAR_TRAIN_CRIT;
struct GC_CAR_UPDATE_STAGE;
}  // namespace gc

// The car's screens are opened just before each of these; they keep no car of their own, so every figure comes here.
namespace ApplicationCMD {

/// The car of the player: name, picture, stars, training and attributes.
inline constexpr BusEvent<gc::GC_CAR_INFO> CAR_INFO{"ApplicationCMD_car_info"};
/// The car's skills for its main screen, which takes them only while it is shown.
inline constexpr BusEvent<gc::GC_CAR_INFO_SKILL_PANAL> CAR_SKILLS{"ApplicationCMD_car_skills"};
/// The words of a training's outcome, popped up on the shown main screen.
inline constexpr BusEvent<gc::GC_CAR_TRAIN_CRIT> CAR_TRAINED{"ApplicationCMD_car_trained"};
/// The answer to raising the car's stage.
inline constexpr BusEvent<gc::GC_CAR_UPDATE_STAGE> CAR_STAGE_RAISED{"ApplicationCMD_car_stage_raised"};
/// The looks that the car may wear.
inline constexpr BusEvent<gc::GC_CAR_CHANGE_PANAL> CAR_LOOKS{"ApplicationCMD_car_looks"};
/// The six engine parts and the bonus of their conversion.
inline constexpr BusEvent<gc::GC_CAR_MODIFY_PANAL> CAR_PARTS{"ApplicationCMD_car_parts"};
/// The open skills and the locked places of the skill list.
inline constexpr BusEvent<gc::GC_CAR_SKILL_PANAL> CAR_SKILL_LIST{"ApplicationCMD_car_skill_list"};
/// A skill's level and the items that give it experience.
inline constexpr BusEvent<gc::GC_CAR_SKILL_LEVEL_PANAL> CAR_SKILL_UPGRADE{"ApplicationCMD_car_skill_upgrade"};
/// A skill's grade and the items that reset it.
inline constexpr BusEvent<gc::GC_CAR_SKILL_RARITY_PANAL> CAR_SKILL_RESET{"ApplicationCMD_car_skill_reset"};
/// The tooltips of the reset items.
inline constexpr BusEvent<gc::GC_CAR_SKILL_RARITY_TIPS> CAR_SKILL_RESET_TIPS{"ApplicationCMD_car_skill_reset_tips"};
/// The answer to using an item on a skill, which closes the choice of the skill when it is used.
inline constexpr BusEvent<gc::GC_CAR_SKILL_ITEM_USE> CAR_SKILL_ITEM_USED{"ApplicationCMD_car_skill_item_used"};

}  // namespace ApplicationCMD
