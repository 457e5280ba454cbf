#pragma once

/// The pace of a replay. Seconds, except where marked.
namespace BattleConfig {
inline constexpr double roundInterval = 2;     // milliseconds, divided by the field's speed
inline constexpr double actionInterval = 0.1;  // milliseconds
inline constexpr double startDelay = 1;        // from `start` to the first round
inline constexpr double actionPause = 1;       // after an action's defence steps, before the next action
inline constexpr double affectDelay_common = 0.5, affectDelay_skill = 0.8, affectDelay_specialSkill = 2.2;
inline constexpr double skillImageDelay_common = 0.7 - 0.5;
inline constexpr double skillImageDelay_skill = 1.0 - 0.8;
inline constexpr double skillImageDelay_superSkill = 2.4 - 2.2;
inline constexpr double specialSkillAttackDelay = 2.2 - 0.2;  // not divided by the speed

/// From an attack to its defence steps.
double getAffectDelay(int actionType);
/// From a defence step to what it shows.
double skillImageDelay(int actionType);
}  // namespace BattleConfig
