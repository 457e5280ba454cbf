#pragma once

/// The mode that a battle report comes from, which decides where its result screen returns to.
namespace BattleType {
inline constexpr int MISSION = 1, SPECIAL_MISSION = 2, ARENA = 3, ZONE = 4, BOSSBATTLE = 5, FRIENDPK = 6;
inline constexpr int HUSONG = 7;  // escort
inline constexpr int TRADEDISPUTE = 8, CAMPBATTLE = 9, JEWELUNIONBATTLE = 10;
inline constexpr int CEO_BATTLE_TAO_TAI = 11;     // contest: the heats
inline constexpr int CEO_BATTLE_JIN_JJ = 12;      // contest: a pairing's reports
inline constexpr int CEO_BATTLE_MAIN_PANEL = 13;  // contest: the round strip
inline constexpr int CEO_BATTLE_ZHAN_JI = 14;     // contest: the player's match record
inline constexpr int GROUP_BATTLE = 15;
inline constexpr int KAO_ZHENG = 16;  // a secretary's exam
inline constexpr int BATTLE_3V3 = 17, BATTLE_SKYSCRAPER = 18;
}  // namespace BattleType
