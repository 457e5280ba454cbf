#pragma once

/// The ids of the player's main functions, which open one by one. They also name the tutorial's guides. The free ids
/// are those missing from `known` below; the server chooses a new one.
namespace MainFuncButtonType {

inline constexpr int EMPLOYEE = 12;
inline constexpr int BAG = 13;
inline constexpr int ZONE_MAP = 14;     // business district
inline constexpr int MISSION_MAP = 15;  // campaign
inline constexpr int JINGJICHANG = 16;  // arena
inline constexpr int SECRETARY_LEARN = 17;
inline constexpr int JINGYING_MAP = 18;  // elite campaign
inline constexpr int SECRETARY = 19;
inline constexpr int EQUIP_UPGRADE = 20;
inline constexpr int SHANGHUN = 21;  // business souls
inline constexpr int BUZHEN = 22;    // formation
inline constexpr int FRIEND = 25;
inline constexpr int HUHANG = 26;  // escort
inline constexpr int TRADEDISPUTE = 27;
inline constexpr int ACTIVITY = 28;
inline constexpr int SECRETARY_HIRE = 29;
inline constexpr int SHANGHUI = 30;           // chamber
inline constexpr int COMMERCE_ACTIVITY = 31;  // chamber events
inline constexpr int JEWEL_UNION = 32;
inline constexpr int COLLECT_PRIZE = 33;  // bookmark gift
inline constexpr int JEWEL_INSET = 34;
inline constexpr int FIRST_RECHARGE = 35;
inline constexpr int VIP_MAIL_LIST = 36;  // tablet and web only
inline constexpr int GAME_ANNOUNCEMENT = 37;
inline constexpr int JIA_JI_LING_QUE = 39;  // speed collection of revenue
inline constexpr int CEO_BATTLE = 40;
inline constexpr int ACTIVITY_1111 = 41;  // discount festival
inline constexpr int CHUANG_GUAN = 42;    // dice board
inline constexpr int KUA_FU_BATTLE = 43;  // cross-server CEO contest
inline constexpr int MYSTICAL_SHOP = 44;
inline constexpr int RIDE = 45;             // cars
inline constexpr int RIDE_GAI_ZHUANG = 46;  // car modification
inline constexpr int SIGN_IN_EACHDAY = 47;
inline constexpr int YUN_YING_ACTIVE = 48;   // the operator's event page
inline constexpr int CHALLENGE_GUI_GU = 49;  // gate challenge
inline constexpr int CHIP_INFO = 50;
inline constexpr int PERSONAL_FORTUNE = 51;
inline constexpr int WEN_JUAN_DIAO_CHA = 52;  // questionnaire
inline constexpr int SKYSCRAPER = 53;         // tower
inline constexpr int EQUIP_ADD_STAR = 54;
inline constexpr int DIAN_FENG_DUI_JUE = 55;  // cross-server summit duel; it has no button
inline constexpr int MONTH_CARD = 56;
inline constexpr int CONSUME_GUIDE = 57;
inline constexpr int RECHARGE_ACTIVITY = 58;
inline constexpr int DAILY_RECHARGE = 59;  // monthly rebate

/// Every id above, in order: the one table that lets a function in. The server's list keeps only these
/// (`HumanHandler` drops any other as it comes), a button's row of the HUD names one of them or does not build
/// (`FunctionId`, `view/hud/functions/FunctionTable.h`), and the HUD's journey opens each that has a button. A new id
/// is a constant above and its name here.
inline constexpr int known[] = {EMPLOYEE,
                                BAG,
                                ZONE_MAP,
                                MISSION_MAP,
                                JINGJICHANG,
                                SECRETARY_LEARN,
                                JINGYING_MAP,
                                SECRETARY,
                                EQUIP_UPGRADE,
                                SHANGHUN,
                                BUZHEN,
                                FRIEND,
                                HUHANG,
                                TRADEDISPUTE,
                                ACTIVITY,
                                SECRETARY_HIRE,
                                SHANGHUI,
                                COMMERCE_ACTIVITY,
                                JEWEL_UNION,
                                COLLECT_PRIZE,
                                JEWEL_INSET,
                                FIRST_RECHARGE,
                                VIP_MAIL_LIST,
                                GAME_ANNOUNCEMENT,
                                JIA_JI_LING_QUE,
                                CEO_BATTLE,
                                ACTIVITY_1111,
                                CHUANG_GUAN,
                                KUA_FU_BATTLE,
                                MYSTICAL_SHOP,
                                RIDE,
                                RIDE_GAI_ZHUANG,
                                SIGN_IN_EACHDAY,
                                YUN_YING_ACTIVE,
                                CHALLENGE_GUI_GU,
                                CHIP_INFO,
                                PERSONAL_FORTUNE,
                                WEN_JUAN_DIAO_CHA,
                                SKYSCRAPER,
                                EQUIP_ADD_STAR,
                                DIAN_FENG_DUI_JUE,
                                MONTH_CARD,
                                CONSUME_GUIDE,
                                RECHARGE_ACTIVITY,
                                DAILY_RECHARGE};

/// Whether the id is one of the above.
constexpr bool isKnown(int id) {
    for (const int one : known) {
        if (one == id) return true;
    }
    return false;
}

}  // namespace MainFuncButtonType
