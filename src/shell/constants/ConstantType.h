#pragma once

#include <string_view>

/// Values of the protocol that several features share.
namespace ConstantType {

// Repeated battles: one stage again and again, or a whole map.
inline constexpr int TAN_PAN_TYPE = 1, SAO_DANG_TYPE = 2;

// Positions in a chamber: member, vice leader, leader.
inline constexpr int COMMERCE_POSITION_HUI_YUAN = 0, COMMERCE_POSITION_FU_HUI_ZHANG = 1,
                     COMMERCE_POSITION_HUI_ZHANG = 2;

// Shops: the store, business souls, the mall.
inline constexpr int SHOP_TYPE_STORE = 1, SHOP_TYPE_SHANG_HUN = 2, SHOP_TYPE_SHANG_CHENG = 3;

/// Floors of the jewel alliance to a page.
inline constexpr int floorNum = 5;

// The first field of a link in a rich text.
inline constexpr std::string_view CHAT_EVENT_FLAG_10000 = "10000";  // an item's tooltip
inline constexpr std::string_view CHAT_EVENT_FLAG_20000 = "20000";  // a player's menu
inline constexpr std::string_view CHAT_EVENT_FLAG_40000 = "40000";  // the trade congress
inline constexpr std::string_view CHAT_EVENT_FLAG_50000 = "50000";  // the first top-up gift
inline constexpr std::string_view CHAT_EVENT_FLAG_60000 = "60000";  // the month card

inline constexpr std::string_view FULL_SCREEN_EFFECT_FLOWER = "flowerEffect";
inline constexpr std::string_view FULL_SCREEN_EFFECT_SNOW = "snowEffect";
inline constexpr std::string_view FULL_SCREEN_EFFECT_FLOWER_KUA_FU = "FULL_SCREEN_EFFECT_FLOWER_KUA_FU";

inline constexpr int MONEY_TYPE_ZHUAN_SHI = 1;   // diamonds
inline constexpr int MONEY_TYPE_JIN_BI = 2;      // gold
inline constexpr int MONEY_TYPE_ZENG_SONG = 3;   // gifted diamonds
inline constexpr int MONEY_TYPE_SHENG_WANG = 4;  // reputation
inline constexpr int MONEY_TYPE_YUE_LI = 5;      // practice
inline constexpr int MONEY_TYPE_TI_LI = 6;       // strength
inline constexpr int MONEY_TYPE_MING_GE = 7;     // business-soul pieces
inline constexpr int MONEY_TYPE_YUAN_SHI = 8;    // raw stones

// The keys of a battle report's result.
inline constexpr std::string_view REPORT_ID = "0", RESULT = "1", ATTACK_LOSS = "2", DEFENCE_LOSS = "3",
                                  TOTAL_ROUND = "4", RESULT_DESC = "5", ITEM_LIST = "6", BACKGROUND = "7", POINT = "8",
                                  GOLD = "9", EXP = "10", HONOR = "11", BONUS_RATE = "12", BONUS_LIST = "13",
                                  BONUS_PLAYER_NAME = "14";

inline constexpr int BAGID_1 = 1;  // items
inline constexpr int BAGID_2 = 2;
inline constexpr int BAGID_3 = 3;          // worn equipment
inline constexpr int BAGID_4 = 4;          // business souls
inline constexpr int BAGID_5 = 5;          // worn business souls
inline constexpr int BAGID_6 = 6;          // gems
inline constexpr int BAGID_7 = 7;          // chips
inline constexpr int BAGID_10000 = 10000;  // the chip slots of one piece of equipment; the client's own

}  // namespace ConstantType
