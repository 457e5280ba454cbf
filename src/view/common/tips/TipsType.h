/*
 * Names the numeric ids that a caller can hand to `TipsPanel::showDicTips`, which looks up the tip
 * and shows nothing for an id that it doesn't know. A number here is therefore a key shared with
 * the server's records: changing one side alone makes the tip vanish without an error.
 */
#pragma once

/// The ids of the constant tips that have names. The server sends their texts.
namespace TipsType {

inline constexpr int CHAT_DLG_OPEN = 1001;
inline constexpr int CHAT_DLG_CLOSE = 1002;
inline constexpr int QUEUE_LIST_DLG_OPEN = 1003;
inline constexpr int QUEUE_LIST_DLG_CLOSE = 1004;
inline constexpr int OPEN_ENHANCE_QUEUE_TIPS = 1005;
inline constexpr int OPEN_BUILDING_QUEUE_TIPS = 1006;
inline constexpr int BUY_POWER_TIPS = 1007;
inline constexpr int BUY_TRAINING_QUEUE_TIPS = 1008;
inline constexpr int POWER_INFO_TIPS = 1009;
// The numbers 1010 to 1012 have no names here. A gap doesn't mean that a number is free, as the id
// has to be that of the server's record.
inline constexpr int SORT_TIPS = 1013;
inline constexpr int MAIL_TIPS = 1014;
inline constexpr int PROPERTY_ATTACK_TIPS = 3001;
inline constexpr int PROPERTY_DEFEND_TIPS = 3002;
inline constexpr int PROPERTY_LIFE_TIPS = 3003;
inline constexpr int EMPLOYEE_EXP_INFO_TIPS = 4001;
inline constexpr int IMMED_REFRESH_EMPLOYEE_TIPS = 4002;
inline constexpr int MUCH_REFRESH_EMPLOYEE_TIPS = 4003;
inline constexpr int STAR_REFRESH_EMPLOYEE_TIPS = 4004;
inline constexpr int SEND_EMPLOYEE_TIPS = 4005;
inline constexpr int LEAVE_EMPLOYEE_TIPS = 4006;
inline constexpr int REFRESH_JIXING = 5001;
inline constexpr int CALL_JIXING = 5002;
inline constexpr int INSPIRE_ESCORT = 5003;
inline constexpr int BOSS_WAR_EXPERIENCE_EFFECT = 6001;
inline constexpr int BOSS_WAR_DIAMOND_EFFECT = 6002;
inline constexpr int BOSS_WAR_REVIVE = 6003;
inline constexpr int FRIEND_CHAT_CHECK_MESSAGE = 7001;
inline constexpr int FRIEND_CHAT_ADD_FRIEND = 7002;
inline constexpr int FRIEND_CHAT_FRIEND_PK = 7003;
inline constexpr int FRIEND_CHAT_ADD_BLACK = 7004;
inline constexpr int COMMERCE_FEED_CAT_ICON = 7504;
inline constexpr int COMMERCE_FEED_CAT_FOOD_ONE = 7505;
inline constexpr int COMMERCE_FEED_CAT_FOOD_TWO = 7506;
inline constexpr int COMMERCE_FEED_CAT_FOOD_THREE = 7507;
inline constexpr int GEM_EMBEND_STONE_TIP = 7608;
inline constexpr int GEM_EMBEND_SELL_GEM_TIP = 7609;
inline constexpr int GEM_EMBEND_ACTIVE_BTN_TIP = 7610;
inline constexpr int GEM_EMBEND_LOCKED_BTN_TIP = 7611;
inline constexpr int CHUANG_GUAN_BUY = 7623;
inline constexpr int CHUANG_GUAN_FINISH = 7624;
inline constexpr int MYSTERY_SHOP_REFRESH = 7656;
// Within the 7600s a number doesn't tell its group: the gem tips end at 7611, and unrelated ones
// follow at 7623, 7656 and from here on.
inline constexpr int SHANGHUN_VIP_TIPS = 7686;
inline constexpr int SECRETARY_TRAIN_CHOOSE_PANEL_TIPS = 7687;
inline constexpr int SECRETARY_TRAINING_PANEL_TIPS = 7688;

}  // namespace TipsType
