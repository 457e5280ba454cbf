/*
 * Holds the registry of features against a written list of every screen. Two tables name the class
 * that the phone tree and the tablet tree show under each key, and registeredIn collects what the
 * features really register for a platform. The Registry test runs once for each platform, builds
 * the expected maps from the tables and compares them whole. The remaining tests check that a name
 * or a battle type can't be taken twice, and which faces have moving figures. A screen that is
 * added, dropped or moved to the other manager needs its row and the totals changed here.
 */
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/Feature.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/BattleType.h"

namespace {

// Turns a run-time type into the name written in the source, so that the tables can hold plain
// class names: the mangled 11ZoneMapFace becomes ZoneMapFace. A class inside a namespace would
// come out with its qualifier and would have to stand like that in the tables.
std::string nameOf(const std::type_info& type) {
    int status = 0;
    // Given no buffer, the demangler allocates one with malloc, so the pointer has to release it
    // with free and not with delete.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    // On failure the demangler returns null, and a string must not be built from that. The mangled
    // name stands in, so the comparison still shows which type it was.
    return status == 0 ? name.get() : type.name();
}

// The two lists in which a feature can register a panel key: Panel stands for its panels, Prompt
// for its prompts.
enum class Manager { Panel, Prompt };

// One face key with its class in each tree.
struct FaceRow {
    FaceType key;
    const char *phone, *tablet;  // null where the tree has no such face
};
// One panel key with its class in each tree, and the manager for each tree separately, because the
// trees don't agree on every key. Where a name is null, the manager beside it is not read.
struct PanelRow {
    PanelType key;
    const char *phone, *tablet;
    Manager phoneIn, tabletIn;
};

// Every screen of both trees, with the class that each tree shows under its key.
namespace faceTable {
using enum FaceType;
// Each of the 40 rows has a phone class, and 17 have a tablet class as well. Several of the
// phone's full screens are panels on the tablets: FACE_BUZHEN has no tablet class here, while
// PANEL_BUZHEN in the next table has no phone class. The order of the rows doesn't matter, since
// they go into a map.
const FaceRow rows[] = {
    {FACE_SECRETARY_INFO, "SecretaryInfoFace", nullptr},
    {FACE_SECRETARY_TRAIN, "SecretaryTrainFace", nullptr},
    {FACE_SubCompanyMap, "SubCompanyMapFace", "WebSubCompanyMapFace"},
    {FACE_BATTLE, "BattleFace", "WebBattleFace"},
    {FACE_BUZHEN, "BuzhenFace", nullptr},
    {FACE_SECRETARY_LEARN, "SecretaryLearnFace", nullptr},
    {FACE_SHANGHUN, "ShangHunFace", nullptr},
    {FACE_HUNTITEM, "HuntItemFace", nullptr},
    {FACE_MISSION_MAP, "MissionMapFace", "WebMissionMapFace"},
    {FACE_JINGJICHANG, "JingJiChangFace", "WebJingJiChangFace"},
    {FACE_ZONE_MAP, "ZoneMapFace", "WebZoneMapFace"},
    {FACE_WORLD_MAP, "WorldMapFace", "WebWorldMapFace"},
    {FACE_JINGYINGMAP, "JingYingMapFace", "WebJingyingMapFace"},
    {FACE_HUHANG, "HuHangFace", "WebHuHangFace"},
    {FACE_TRADE_MAP, "TradeDisputesFace", "WebTradeDisputesFace"},
    {FACE_COMMERCE, "CommerceFace", nullptr},
    {FACE_SHANG_HUN_CHANGE, "ShangHunChangeFace", nullptr},
    {FACE_CAMP_BATTLE, "CampBattleFace", nullptr},
    {FACE_JEWEL_UNION, "JewelUnionFace", nullptr},
    {FACE_GEM_EMBED, "GemEmbedFace", nullptr},
    {FACE_CEO_BATTLE, "CEOBattleFace", "WebCEOBattleFace"},
    {FACE_CHUANG_GUAN, "ChuangGuanFace", "WebChuangGuanFace"},
    {FACE_MYSTICAL_SHOP, "MysticalShopFace", nullptr},
    {FACE_COMMERCE_TREASURE, "TreasuresFace", nullptr},
    {FACE_PERSONAL_TREASURE, "PersonalTreasureFace", nullptr},
    {FACE_RIDE, "RideMainFace", nullptr},
    {FACE_RIDE_CHANGE_FACE, "RideChangeClothFace", nullptr},
    {FACE_RIDE_CHANGE_PROP, "RideChangePropFace", nullptr},
    {FACE_RIDE_SKILL, "RideSkillFace", nullptr},
    {FACE_GROUP_BATTLE, "GroupBattleWarFace", "WebGroupBattleFace"},
    {FACE_GROUP_BATTLE_PHONE, "GroupBattleFace", nullptr},
    {FACE_CHALLENGE_GUI_GU, "ChallengeGuiguFace", "WebChallengeGuiguFace"},
    {FACE_CHIP, "ChipFace", nullptr},
    {FACE_RIDE_SKILL_STRENGTHEN, "RideSkillStrengthenFace", nullptr},
    {FACE_3V3_OUT, "Battle3v3OutFace", "WebBattle3v3OutFace"},
    {FACE_3V3_IN, "Battle3v3InFace", "WebBattle3v3InFace"},
    {FACE_KUA_FU_3V3_OUT, "KuaFu3v3OutFace", "WebKuaFu3v3OutFace"},
    {FACE_SKYSCRAPER, "SkyscraperFace", "WebSkyscraperFace"},
    {FIRST_RECHARGE, "FirstRechargeFace", nullptr},
    {FACE_DAILY_RECHARGE, "DailyRechargeFace", nullptr},
};
}  // namespace faceTable

namespace panelTable {
using enum PanelType;
using enum Manager;
// The phone fills 101 of these rows and the tablets 123. Two keys change their manager between the
// trees: PANEL_BATTLE_PROMPT is a prompt on the phone and a panel on the tablets, and
// PANEL_COMMERCE_TREASURES_PRIZE_TULE is the reverse. They cancel out, so both trees come to 17
// prompts.
const PanelRow rows[] = {
    {PANEL_SMALL_MESSAGE_SHOW, "SmallMessagePanel", "WebSmallMessagePanel", Prompt, Prompt},
    {PANEL_COMMON_COST_MONEY_SHOW, "CommonCostMoneyShowPanel", "WebCommonCostMoneyShowPanel", Prompt, Prompt},
    {PANEL_EMPLOYEE_FIRE, "EmployeeFirePanel", "WebEmployeeFirePanel", Prompt, Prompt},
    {PANEL_SUBCOMPANY_UPGRADE, "SubCompanyUpgradePanel", "WebSubCompanyUpgradePanel", Prompt, Prompt},
    {PANEL_COMPANY, "CompanyPanel", "WebCompanyPanel", Panel, Panel},
    {PANEL_SUBCOMPANY, "SubCompanyPanel", "WebSubCompanyPanel", Panel, Panel},
    {PANEL_EMERGENCY, "EmergencyPanel", "WebEmergencyPanel", Panel, Panel},
    {PANEL_SECRETARY_HIRE, "SecretaryHirePanel", "WebSecretaryHirePanel", Prompt, Prompt},
    {PANEL_SECRETARY_FIRE, "SecretaryFirePanel", "WebSecretaryFirePanel", Prompt, Prompt},
    {PANEL_CHAT_SILIAO_INPUT_NAME, "ChatSiliaoInputNamePanel", "WebChatSiliaoInputNamePanel", Prompt, Prompt},
    {PANEL_INFO_SURE, "InfoSurePanel", "WebInfoSurePanel", Prompt, Prompt},
    {PANEL_BATTLE_RESULT, "BattleResultPanel", "WebBattleResultPanel", Panel, Panel},
    {PANEL_ZHENXING_UPGRADE, "ZhenxingUpgradePanel", "WebZhenxingUpgradePanel", Prompt, Prompt},
    {PANEL_SYSTEM_SET, "SystemSetPanel", "WebSystemSetPanel", Panel, Panel},
    {PANEL_CD_QUEUEMODULE, "CDQueneModule", nullptr, Panel, Panel},
    {PANEL_MAIN_QUEST, "QuestMainPanel", "WebQuestPanel", Panel, Panel},
    {PANEL_EMPLOYEE, "EmployeePanel", "WebEmployeePanel", Panel, Panel},
    {PANEL_EMPLOYEE_LIST, nullptr, "WebEmployeeListPanel", Panel, Panel},
    {PANEL_SECRETARY_LEARN, nullptr, "WebSecretaryLearn", Panel, Panel},
    {PANEL_SECRETARY_TRAIN, nullptr, "WebSecretaryTrainPanel", Panel, Panel},
    {PANEL_BAG_EQUIP_UPGRADE, "BagAndEquipUpgradePanel", "WebBagAndEquipUpgradePanel", Panel, Panel},
    {PANEL_SECRETARY, "SecretaryPanel", "WebSecretaryPanel", Panel, Panel},
    {PANEL_EQUIP_MAKE, "EquipMakePanel", "WebEquipMakePanel", Panel, Panel},
    {PANEL_ZONE_POINT, "ZonePointInfoPanel", "WebZonePointInfoPanel", Panel, Panel},
    {PANEL_WORLD_POINT, "WorldMapPointInfoPanel", "WebWorldMapPointInfoPanel", Panel, Panel},
    {PANEL_BUZHEN, nullptr, "WebBuzhenPanel", Panel, Panel},
    {PANEL_SHANGHUN, nullptr, "WebShanghunPanel", Panel, Panel},
    {PANEL_HUNTITEM, nullptr, "WebHuntItemPanel", Panel, Panel},
    {PANEL_CHARGE, "MallPanel", "WebMallPanel", Panel, Panel},
    {PANEL_CONTINUE_PRIZE, "ContinuePrizePanel", "WebContinuePrizePanel", Panel, Panel},
    {PANEL_BOSS_BATTLE, "BossBattlePanel", "WebBossBattlePanel", Panel, Panel},
    {PANEL_FRIEND, "FriendPanel", "WebFriendPanel", Panel, Panel},
    {PANEL_FRIEND_ADD, "AddFriendPanel", "WebAddFriendPanel", Prompt, Prompt},
    {PANEL_FRIEND_CHECK, "FriendCheckPanel", "WebFriendCheckPanel", Panel, Panel},
    {PANEL_HUHANG, "HuHangPanel", "WebHuHangPanel", Panel, Panel},
    {PANEL_TRADE_INFO, "TradePointPanel", "WebTradePointPanel", Panel, Panel},
    {PANEL_SHOP_INFO, "ShopPanel", "WebShopPanel", Panel, Panel},
    {PANEL_ACTIVITY, "ActivityListPanel", "WebActivityListPanel", Panel, Panel},
    {PANEL_COMMERCE_ACTIVITY, "CommerceActivityListPanel", "WebCommerceActivityListPanel", Panel, Panel},
    {PANEL_NEWFUNCBTN, "NewFunctionBtnPanel", "WebNewFuncBtnPanel", Panel, Panel},
    {PANEL_BATTLE_PROMPT, "BattlePromptPanel", "WebBattlePromptPanel", Prompt, Panel},
    {PANEL_RANK, "RankMainPanel", "WebRankMainPanel", Panel, Panel},
    {PANEL_COMMERCE, nullptr, "WebCommercePanel", Panel, Panel},
    {PANEL_COMMERCE_CREATE, "CreateCommercePanel", "WebCreateCommerce", Prompt, Prompt},
    {PANEL_COMMERCE_CHANGE_MESSAGE, "ChangeCommerceMessagePanel", "WebChangeCommerceMessage", Panel, Panel},
    {PANEL_COMMERCE_LIST, nullptr, "WebCommerceList", Panel, Panel},
    {PANEL_COMMERCE_DISMISS, "DismissCommercePanel", "WebDismissCommercePanel", Panel, Panel},
    {PANEL_COMMERCE_CHECK_OTHER_COMMERCE_MEMBER, "CheckOtherCommerceMembersPanel", "WebCheckOtherCommerceMembersPanel",
     Panel, Panel},
    {PANEL_COMMERCE_CHECK_OTHER_COMMERCE, "CheckOtherCommercePanel", "WebCheckOtherCommercePanel", Panel, Panel},
    {PANEL_CONTINUOUS_BATTLE, "ContinuousBattlePanel", "WebContinuousBattlePanel", Panel, Panel},
    {PANEL_SHANG_HUN_CHANGE, nullptr, "WebShangHunChange", Panel, Panel},
    {PANEL_COMMERCE_ACTIVITY_SHANG_XIANG, "CommerceWeiYangPanel", "WebCommerceWeiYangPanel", Panel, Panel},
    {PANEL_TRADECONGRESS, "TradeCongress", "WebTradeCongress", Panel, Panel},
    {PANEL_SEND_FLOWER, "FlowersPanel", "WebFlowersPanel", Panel, Panel},
    {PANEL_FLOWER_RECORDS, "FlowersRecordsPanel", "WebFlowersRecordsPanel", Panel, Panel},
    {PANEL_CAMP_BATTLE, nullptr, "WebCampBattlePanel", Panel, Panel},
    {PANEL_JEWEL_UNION, nullptr, "WebJewelUnionPanel", Panel, Panel},
    {PANEL_GEM_EMBED, nullptr, "WebGemEmbedPanel", Panel, Panel},
    {PANEL_EXCHANGE_GEM, "ExchangeGemPanel", "WebExchangeGemPanel", Panel, Panel},
    {PANEL_RECEIVE_GEM_YUANSHI, "ReceiveYuanShiPanel", "WebReceiveYuanShiPanel", Panel, Panel},
    {PANEL_SUCCINCT_GEM, "GemSuccinctPanel", "WebGemSuccinctPanel", Panel, Panel},
    {PANEL_UPGRADE_FOR_SURE, "UpgradeSurePanel", "WebUpgradeSurePanel", Prompt, Prompt},
    {PANEL_ENCHANCE_FOR_SURE, "EnchanceForSure", "WebEnchanceForSure", Prompt, Prompt},
    {PANEL_VIP_MAIL_LIST, nullptr, "WebVIPMailListPanel", Panel, Panel},
    {PANEL_FIRST_RECHARGE, nullptr, "WebFirstRechargePanel", Panel, Panel},
    {PANEL_DAILY_RECHARGE, nullptr, "WebDailyRechargePanel", Panel, Panel},
    {PANEL_GAME_ANNOUN, "GameAnnouncementPanel", "WebGameAnnouncementPanel", Panel, Panel},
    {PANEL_CEO_BATTLE_RIGISTRATION, "CEOBattleRigistrationPanel", "WebCEOBattleRigistrationPanel", Panel, Panel},
    {PANEL_CEO_BATTLE_HAI_XUAN_RECORD, "CEOBattleHaiXuanMyRecordPanel", "WebCEOBattleHaiXuanMyRecordPanel", Panel,
     Panel},
    {PANEL_CEO_BATTLE_RULE, "CEOBattleRulesPanel", "WebCEOBattleRulesPanel", Panel, Panel},
    {PANEL_CEO_BATTLE_MY_BET, "CEOBattleMyBetPanel", "WebCEOBattleMyBetPanel", Panel, Panel},
    {PANEL_CEO_BATTLE_MY_RECORD, "CEOBattleRecordPanel", "WebCEOBattleRecordPanel", Panel, Panel},
    {PANEL_CEO_BATTLE_ASSETS_RANK, "CEOBattleAssetsRankPanel", "WebCEOBattleAssetsRankPanel", Panel, Panel},
    {PANEL_CEO_BATTLE_DO_BET, "CEOBattleDoBetPanel", "WebCEOBattleDoBetPanel", Panel, Panel},
    {PANEL_CEO_BATTLE_REPORT, "CEOBattleReportPanel", "WebCEOBattleReportPanel", Panel, Panel},
    {PANEL_DAILY_RECHARGE_OBTAIN_REWARD, "DailyRechargeObtainRewardPanel", "WebDailyRechargeObtainRewardPanel", Panel,
     Panel},
    {PANEL_JIA_JI_LING_QUE, "JiaJiLingQuePanel", "WebJiaJiLingQuePanel", Panel, Panel},
    {PANEL_PI_LIANG_LING_QUE, "PiLiangLingQue", "WebPiLiangLingQue", Prompt, Prompt},
    {PANEL_CHUAN_CHENG, "HeritagePanel", "WebHeritagePanel", Panel, Panel},
    {PANEL_1111_ACTIVITY, "Activity1111Panel", "WebActivity1111Panel", Panel, Panel},
    {PANEL_GUILD_TASK, "CommerceTaskPanel", "WebCommerceTaskPanel", Panel, Panel},
    {PANEL_GUILD_TASK_HELP, "CommerceTaskHelpOtherPanel", "WebCommerceTaskHelpOtherPanel", Panel, Panel},
    {PANEL_CHUANG_GUAN_RU_YI, "ChuangGuanRuYi", nullptr, Panel, Panel},
    {PANEL_CHUANG_GUAN_RULE, "RuleDeclare", nullptr, Panel, Panel},
    {PANEL_MYSTICAL_SHOP, nullptr, "WebMysticalShopPanel", Panel, Panel},
    {PANEL_SUBCOMPANY_DIMENSION, "DimensionPanel", "WebSubcompanyDimensionPanel", Panel, Panel},
    {PANEL_COMMERCE_TREASURES, nullptr, "WebTreasuresPanel", Panel, Panel},
    {PANEL_PERSONAL_TREASURES, nullptr, "WebPersonalTreasurePanel", Panel, Panel},
    {PANEL_COMMERCE_TREASURES_PRIZE_TULE, "TreasurePrizeRulePanel", "WebTreasurePrizeRulePanel", Panel, Prompt},
    {PANEL_RIDE_MAIN, nullptr, "WebMainRidePanel", Panel, Panel},
    {PANEL_RIDE_CHANGE_FACE, nullptr, "WebRideChangeClothPanel", Panel, Panel},
    {PANEL_RIDE_CHANGE_PRO, nullptr, "WebRideChangePropPanel", Panel, Panel},
    {PANEL_RIDE_GAI_ZHUANG_TURE, "RideGaiZhuangPromptPanel", "WebRideGaiZhuangPromptPanel", Prompt, Prompt},
    {PANEL_RIDE_UPGRADE_TURE, "RideUpgradePromptPanel", "WebRideUpgradePromptPanel", Prompt, Prompt},
    {PANEL_RIDE_SKILL, nullptr, "WebRideSkillPanel", Panel, Panel},
    {PANEL_RIDE_SKILL_SWAP, "RideSkillSwapPanel", "WebRideSkillSwapPanel", Panel, Panel},
    {PANEL_RIDE_SKILL_QIANGHUA, nullptr, "WebRideSkillStrengthenPanel", Panel, Panel},
    {PANEL_SIGN_IN, "SignInPanel", "WebSignInPanel", Panel, Panel},
    {GROUP_BATTLE_RESULT, "GroupBattleResult", "WebGroupBattleResultPanel", Panel, Panel},
    {PANEL_GROUP_BATTLE, nullptr, "WebGroupBattlePanel", Panel, Panel},
    {PANEL_COMMON_ACTIVE, "CommonActivePanel", "WebCommonActivePanel", Panel, Panel},
    {PANEL_CHIP, nullptr, "WebChipPanel", Panel, Panel},
    {PANEL_CHIP_SKILL_BOOK, "ChipSkillBookPanel", "WebChipSkillBookPanel", Panel, Panel},
    {PANEL_CHALLENGE_GUI_GU, "ChallengeGuiguPanel", "WebChallengeGuiguPanel", Panel, Panel},
    {PANEL_SECRETARY_KAOZHEGN, "SecretaryKaoZhengPanel", "WebSecretaryKaoZhengPanel", Panel, Panel},
    {PANEL_3V3_RULE, "Battle3v3RulePanel", "WebBattle3v3RulePanel", Panel, Panel},
    {PANEL_3V3_SCORE_RANK, "Battle3v3ScoreRankPanel", "WebBattle3v3ScoreRankPanel", Panel, Panel},
    {PANEL_3V3_SELECT_SEC, "Battle3v3SelectSecPanel", "WebBattle3v3SelectSecPanel", Panel, Panel},
    {PANEL_3V3_BU_ZHEN, "Battle3v3BuZhenPanel", "WebBattle3v3BuZhenPanel", Panel, Panel},
    {PANEL_3V3_RESULT, "Battle3v3ResultPanel", "WebBattle3v3ResultPanel", Panel, Panel},
    {PANEL_KUA_FU_3V3_BU_ZHEN, "KuaFu3v3BuZhenPanel", "WebKuaFu3v3BuZhenPanel", Panel, Panel},
    {PANEL_KUA_FU_3V3_SELECT_SEC, "KuaFu3v3SelectSecPanel", "WebKuaFu3v3SecSePanel", Panel, Panel},
    {PANEL_KUA_FU_3V3_RULE, "KuaFu3v3RulePanel", "WebKuaFu3v3RulePanel", Panel, Panel},
    {PANEL_KUA_FU_3V3_SHE_HE, "KuaFu3v3ShenHePanel", "WebKuaFu3v3ShenHePanel", Panel, Panel},
    {PANEL_KUA_FU_3V3_TEAM_INFO, "KuaFu3v3TeamInfoPanel", "WebKuaFu3v3TeamInfoPanel", Panel, Panel},
    {PANEL_KUA_FU_3V3_SIGN_TEAM, "KuaFu3v3Top20TeamPanel", "WebKuaFu3v3Top20TeamPanel", Panel, Panel},
    {PANEL_KUA_FU_3V3_STAR_RANK, "KuaFu3v3StarRankPanel", "WebKuaFu3v3StarRankPanel", Panel, Panel},
    {PANEL_KUA_FU_3V3_CREATE_TEAM, "KuaFu3v3CreateTeamPanel", "WebKuaFu3v3CreateTeamPanel", Panel, Panel},
    {PANEL_MEDAL_EXCHANGE, "MedalExchangePanel", "WebMedalExchangePanel", Panel, Panel},
    {PANEL_EQUIP_ADD_STAR, "EquipAddStarPanel", "WebEquipAddStarPanel", Panel, Panel},
    {PANEL_GAME_SOUND_SET, "GameSoundSetPanel", "WebGameSoundSetPanel", Panel, Panel},
    {PANEL_GAME_NOTICE_SET, "GameNoticeSetPanel", "WebGameNoticeSetPanel", Panel, Panel},
    {PANEL_FAQ, "FAQPanel", "WebFAQPanel", Panel, Panel},
    {PANEL_RECHARGE_ACTIVITY, "RechargeActivityMainPanel", "WebRechargeActivityMainPanel", Panel, Panel},
    {PANEL_CONSUME_GUIDE, "ConsumeGuidePanel", "WebConsumeGuidePanel", Panel, Panel},
    {PANEL_MONTH_CARD, "MonthCardPanel", "WebMonthCardPanel", Panel, Panel},
};
}  // namespace panelTable

/// What every feature registers in the running tree: the class of each key, in the manager that holds it.
struct Registered {
    std::map<FaceType, std::string> faces;
    // Panels and prompts share one map, because they share one kind of key. A key registered as
    // both would leave a single entry, and the row count below brings that to light.
    std::map<PanelType, std::pair<std::string, Manager>> panels;
    // The class names of faces and panels together, each held once however many keys lead to it.
    std::set<std::string> classes;
    // Counts the registrations themselves, before the maps merge equal keys.
    int rows = 0;
};

// Sets the platform before asking for the reaches, so that the answer is the one for that
// platform. The setting is global and isn't put back, so whatever runs afterwards finds the last
// platform used here.
Registered registeredIn(const std::string& platform) {
    GameConfig::platform = platform;
    Registered all;
    for (const FeatureReach& reach : Feature::reaches()) {
        // A key that is listed without a class makes at() throw, which fails the test instead of
        // comparing an empty name. A key that comes a second time overwrites the first entry.
        for (const FaceType key : reach.faces) all.faces[key] = nameOf(*reach.faceClasses.at(key));
        for (const PanelType key : reach.panels)
            all.panels[key] = {nameOf(*reach.panelClasses.at(key)), Manager::Panel};
        for (const PanelType key : reach.prompts)
            all.panels[key] = {nameOf(*reach.panelClasses.at(key)), Manager::Prompt};
        // Adds the lengths of the lists and not of the maps. If two features claim the same key,
        // this grows by 2 while the map grows by 1.
        all.rows += int(reach.faces.size() + reach.panels.size() + reach.prompts.size());
    }
    // Runs when all features are collected, so it sees one class for each key. A class that serves
    // two keys goes in twice and is kept once, which makes the set smaller than the maps together.
    for (const auto& [key, name] : all.faces) all.classes.insert(name);
    for (const auto& [key, screen] : all.panels) all.classes.insert(screen.first);
    return all;
}

class Registry : public testing::TestWithParam<std::string> {};
// The prefix is left empty, so the tests are named Registry and not something/Registry. All four
// platforms run although there are only two trees, so a registration that singles out one platform
// of a pair is noticed.
INSTANTIATE_TEST_SUITE_P(, Registry, testing::Values("android", "iphone", "ipad", "web"));

// Compares in both directions: a screen missing from the registry fails, and so does one that no
// table row names.
TEST_P(Registry, EachTreeShowsItsOwnClassUnderEachKeyAndNothingElse) {
    // The two phone systems share the phone tree; ipad and web take the tablet one.
    const bool phone = GetParam() == "android" || GetParam() == "iphone";
    const Registered registered = registeredIn(GetParam());
    std::map<FaceType, std::string> faces;
    std::map<PanelType, std::pair<std::string, Manager>> panels;
    // A null name ends the condition, so a row without a class in this tree adds no key. The
    // registry then must not have that key either.
    for (const FaceRow& row : faceTable::rows) {
        if (const char* name = phone ? row.phone : row.tablet) faces[row.key] = name;
    }
    for (const PanelRow& row : panelTable::rows) {
        // The manager comes from the same side as the name, so a panel with the right class in the
        // wrong manager fails as well.
        if (const char* name = phone ? row.phone : row.tablet)
            panels[row.key] = {name, phone ? row.phoneIn : row.tabletIn};
    }
    // Comparing whole maps lets a failure print both sides, keys and class names included.
    EXPECT_EQ(registered.faces, faces);
    EXPECT_EQ(registered.panels, panels);
    // No key twice, and no class under two keys.
    EXPECT_EQ(registered.rows, int(faces.size() + panels.size()));
    // On the phone the set has to hold 40 + 101 = 141 names. One class under two keys would leave
    // 140, even if both keys stood like that in the tables.
    EXPECT_EQ(registered.classes.size(), faces.size() + panels.size());
    // Counts the expected panels of one manager; second.second is the manager in a pair of class
    // name and manager.
    const auto in = [&](Manager manager) {
        return std::ranges::count_if(panels, [&](const auto& row) { return row.second.second == manager; });
    };
    // Guards the tables themselves: a screen dropped from both the registry and its table would
    // pass the comparisons above, but not these totals of faces, panels and prompts. Putting them
    // in one array shows all three in a failure. The outer parentheses are needed because the
    // macro would take the commas inside the braces for its own.
    EXPECT_EQ((std::array{faces.size(), std::size_t(in(Manager::Panel)), std::size_t(in(Manager::Prompt))}),
              (phone ? std::array<std::size_t, 3>{40, 84, 17} : std::array<std::size_t, 3>{17, 106, 17}));
}

// Relies on the features having registered themselves already: the name quest and the battle type
// MISSION must both be taken for the second claim to throw.
TEST(Features, EachNameCodeAndBattleTypeBelongsToOneFeature) {
    EXPECT_THROW(Feature("quest", {}), std::logic_error);
    // The row's empty function is never meant to run; it only completes an entry whose battle type
    // collides.
    constexpr BattleReturns::Row taken[] = {{BattleType::MISSION, [] {}}};
    EXPECT_THROW(BattleReturns::add(taken), std::logic_error);
    // An assertion and not an expectation, because the next line dereferences the result and a
    // null would bring down the whole run.
    ASSERT_TRUE(BattleReturns::find(BattleType::MISSION));
    EXPECT_TRUE(BattleReturns::find(BattleType::MISSION)->prompt);
    // Having no entry is a valid answer here, so find must report it as an empty result and not
    // throw.
    EXPECT_FALSE(BattleReturns::find(BattleType::GROUP_BATTLE)) << "it returns home";
}

// Samples eight faces against the three kinds of scene. It is no full list like the tables above,
// so a new face with moving figures is covered only if it is added here.
TEST(Features, FiguresMoveOnTheMapsAndBattlesOnly) {
    using enum FaceType;
    using Scene = UnitManager::Scene;
    // Three maps and three battles. The number of the face goes into the message, because the loop
    // shares one line and a failure would not tell which face it was; the cast is there because a
    // scoped enum has no stream output of its own.
    for (const auto face :
         {FACE_MISSION_MAP, FACE_JINGYINGMAP, FACE_CHUANG_GUAN, FACE_BATTLE, FACE_GROUP_BATTLE, FACE_3V3_IN})
        EXPECT_EQ(Feature::sceneOf(face), Scene::Figures) << int(face);
    // The company's map has a scene of its own and doesn't count among the faces with figures.
    EXPECT_EQ(Feature::sceneOf(FACE_SubCompanyMap), Scene::CompanyMap);
    // One ordinary screen stands for the faces on which nothing moves.
    EXPECT_EQ(Feature::sceneOf(FACE_SECRETARY_LEARN), Scene::Still);
}

}  // namespace
