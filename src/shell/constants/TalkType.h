#pragma once

/// The moments of a battle's story dialogue.
namespace TalkType {

inline constexpr int FIGHT_BEFORE = 1;
inline constexpr int FIGHT_END = 2;  // before the result

}  // namespace TalkType
