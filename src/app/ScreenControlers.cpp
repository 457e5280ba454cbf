/*
 * Keeps the screens of both trees in one table, registerRows, and registers a part of it at a
 * time. Each init walks the whole table with a Registrar that holds a tree and a choice between
 * faces and panels; rows that do not fit do nothing. A tree therefore needs both of its inits, one
 * to fill FaceManager and one to fill PanelManager.
 */
#include "app/ScreenControlers.h"

#include "view/bag/BagAndEquipUpgradePanel.h"
#include "view/bag/EnchanceForSure.h"
#include "view/bag/EquipMakePanel.h"
#include "view/battle/BattleFace.h"
#include "view/battle/BattlePromptPanel.h"
#include "view/battle/BattleResultPanel.h"
#include "view/campaign/MissionMapFace.h"
#include "view/chamber/ChangeCommerceMessagePanel.h"
#include "view/chamber/CheckOtherCommerceMembersPanel.h"
#include "view/chamber/CheckOtherCommercePanel.h"
#include "view/chamber/CommerceFace.h"
#include "view/chamber/CreateCommercePanel.h"
#include "view/chamber/DismissCommercePanel.h"
#include "view/chamber/WebCommerceList.h"
#include "view/chamber/WebCommercePanel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/prompts/CommonCostMoneyShowPanel.h"
#include "view/common/prompts/InfoSurePanel.h"
#include "view/common/prompts/SmallMessagePanel.h"
#include "view/common/tutorial/NewFunctionBtnPanel.h"
#include "view/company/CompanyPanel.h"
#include "view/company/DimensionPanel.h"
#include "view/company/EmergencyPanel.h"
#include "view/company/JiaJiLingQuePanel.h"
#include "view/company/PiLiangLingQue.h"
#include "view/company/SubCompanyPanel.h"
#include "view/company/SubCompanyUpgradePanel.h"
#include "view/company/UpgradeSurePanel.h"
#include "view/cultivation/SecretaryTrainFace.h"
#include "view/cultivation/WebSecretaryTrainPanel.h"
#include "view/employee/EmployeeFirePanel.h"
#include "view/employee/EmployeePanel.h"
#include "view/employee/WebEmployeeListPanel.h"
#include "view/employee/WebEmployeePanel.h"
#include "view/exam/SecretaryKaoZhengPanel.h"
#include "view/gems/ExchangeGemPanel.h"
#include "view/gems/GemEmbedFace.h"
#include "view/gems/GemSuccinctPanel.h"
#include "view/gems/ReceiveYuanShiPanel.h"
#include "view/gems/WebGemEmbedPanel.h"
#include "view/groupbattle/GroupBattleResult.h"
#include "view/groupbattle/GroupBattleWarFace.h"
#include "view/heritage/HeritagePanel.h"
#include "view/home/SubCompanyMapFace.h"
#include "view/hud/chat/ChatSiliaoInputNamePanel.h"
#include "view/hud/cooldown/CDQueneModule.h"
#include "view/quest/QuestPanel.h"
#include "view/secretary/SecretaryFirePanel.h"
#include "view/secretary/SecretaryHirePanel.h"
#include "view/secretary/SecretaryInfoFace.h"
#include "view/secretary/SecretaryPanel.h"
#include "view/settings/FAQPanel.h"
#include "view/settings/GameAnnouncementPanel.h"
#include "view/settings/GameNoticeSetPanel.h"
#include "view/settings/GameSoundSetPanel.h"
#include "view/settings/SystemSetPanel.h"
#include "view/training/SecretaryLearnFace.h"
#include "view/training/WebSecretaryLearn.h"

namespace {

enum class Tree { Phone, Tablet };

/// Registers, of the rows below, those of one tree and of one manager. `void` stands for a tree without the screen.
struct Registrar {
    // On a Registrar for panels the lambda is still called for the tree's class, but registers
    // nothing.
    template <class Phone, class Tablet>
    void face(FaceType key) const {
        pick<Phone, Tablet>([&]<class Class> {
            if (faces) FaceManager::getInstance()->registerFace<Class>(key);
        });
    }
    // Acts where faces is false, just as prompt does, since both end in PanelManager.
    template <class Phone, class Tablet>
    void panel(PanelType key) const {
        pick<Phone, Tablet>([&]<class Class> {
            if (!faces) PanelManager::getInstance()->registerPanel<Class>(key);
        });
    }
    // Differs from panel only in the PanelManager call, so turning a panel row into a prompt row
    // changes how the manager registers the class, not which init reaches it.
    template <class Phone, class Tablet>
    void prompt(PanelType key) const {
        pick<Phone, Tablet>([&]<class Class> {
            if (!faces) PanelManager::getInstance()->registerPromptPanel<Class>(key);
        });
    }

    // Calls add once with the current tree's class as template argument, or not at all. For
    // <GemEmbedFace, void> on the tablet, the first test fails on the tree and the second block is
    // dropped, so nothing is registered.
    template <class Phone, class Tablet>
    void pick(auto add) const {
        // A plain if would still compile add for void, and with it a registration of void as a
        // class. The word template is needed because the type of add is itself a template
        // parameter.
        if constexpr (!std::is_void_v<Phone>) {
            if (tree == Tree::Phone) add.template operator()<Phone>();
        }
        if constexpr (!std::is_void_v<Tablet>) {
            if (tree == Tree::Tablet) add.template operator()<Tablet>();
        }
    }

    // The inits fill the two members by position, so their order must stay tree, then faces.
    Tree tree;
    // True lets only face rows through, false only panel and prompt rows.
    bool faces;
};

// A new screen needs a row here and no change to the inits. A row with two classes takes effect in
// two inits, one for each tree; a row with void takes effect in one. Panel keys go without their
// enum's name thanks to using enum, while face keys are written in full.
void registerRows(const Registrar& add) {
    using enum PanelType;

    add.face<SubCompanyMapFace, WebSubCompanyMapFace>(FaceType::FACE_SubCompanyMap);

    add.prompt<SmallMessagePanel, WebSmallMessagePanel>(PANEL_SMALL_MESSAGE_SHOW);
    add.prompt<CommonCostMoneyShowPanel, WebCommonCostMoneyShowPanel>(PANEL_COMMON_COST_MONEY_SHOW);
    add.prompt<InfoSurePanel, WebInfoSurePanel>(PANEL_INFO_SURE);
    add.panel<NewFunctionBtnPanel, WebNewFuncBtnPanel>(PANEL_NEWFUNCBTN);
    add.prompt<ChatSiliaoInputNamePanel, WebChatSiliaoInputNamePanel>(PANEL_CHAT_SILIAO_INPUT_NAME);
    // Phone only: this table gives the key no tablet class.
    add.panel<CDQueneModule, void>(PANEL_CD_QUEUEMODULE);

    add.panel<QuestMainPanel, WebQuestPanel>(PANEL_MAIN_QUEST);
    add.panel<SystemSetPanel, WebSystemSetPanel>(PANEL_SYSTEM_SET);
    add.panel<FAQPanel, WebFAQPanel>(PANEL_FAQ);
    add.panel<GameSoundSetPanel, WebGameSoundSetPanel>(PANEL_GAME_SOUND_SET);
    add.panel<GameNoticeSetPanel, WebGameNoticeSetPanel>(PANEL_GAME_NOTICE_SET);
    add.panel<GameAnnouncementPanel, WebGameAnnouncementPanel>(PANEL_GAME_ANNOUN);
    add.panel<BagAndEquipUpgradePanel, WebBagAndEquipUpgradePanel>(PANEL_BAG_EQUIP_UPGRADE);
    add.panel<EquipMakePanel, WebEquipMakePanel>(PANEL_EQUIP_MAKE);
    add.prompt<EnchanceForSure, WebEnchanceForSure>(PANEL_ENCHANCE_FOR_SURE);
    // The gems are a face on the phone and a panel on the tablet. A row has one key and one
    // manager, so this takes two rows with void on opposite sides; the secretaries' learning and
    // training and the commerce screen are split in the same way.
    add.face<GemEmbedFace, void>(FaceType::FACE_GEM_EMBED);
    add.panel<void, WebGemEmbedPanel>(PANEL_GEM_EMBED);
    add.panel<GemSuccinctPanel, WebGemSuccinctPanel>(PANEL_SUCCINCT_GEM);
    add.panel<ExchangeGemPanel, WebExchangeGemPanel>(PANEL_EXCHANGE_GEM);
    add.panel<ReceiveYuanShiPanel, WebReceiveYuanShiPanel>(PANEL_RECEIVE_GEM_YUANSHI);

    add.panel<SecretaryPanel, WebSecretaryPanel>(PANEL_SECRETARY);
    add.face<SecretaryInfoFace, void>(FaceType::FACE_SECRETARY_INFO);
    add.prompt<SecretaryHirePanel, WebSecretaryHirePanel>(PANEL_SECRETARY_HIRE);
    add.prompt<SecretaryFirePanel, WebSecretaryFirePanel>(PANEL_SECRETARY_FIRE);

    add.panel<CompanyPanel, WebCompanyPanel>(PANEL_COMPANY);
    add.panel<SubCompanyPanel, WebSubCompanyPanel>(PANEL_SUBCOMPANY);
    add.panel<EmergencyPanel, WebEmergencyPanel>(PANEL_EMERGENCY);
    add.panel<JiaJiLingQuePanel, WebJiaJiLingQuePanel>(PANEL_JIA_JI_LING_QUE);
    add.panel<DimensionPanel, WebSubcompanyDimensionPanel>(PANEL_SUBCOMPANY_DIMENSION);
    add.prompt<SubCompanyUpgradePanel, WebSubCompanyUpgradePanel>(PANEL_SUBCOMPANY_UPGRADE);
    add.prompt<UpgradeSurePanel, WebUpgradeSurePanel>(PANEL_UPGRADE_FOR_SURE);
    add.prompt<PiLiangLingQue, WebPiLiangLingQue>(PANEL_PI_LIANG_LING_QUE);

    add.face<SecretaryLearnFace, void>(FaceType::FACE_SECRETARY_LEARN);
    add.panel<void, WebSecretaryLearn>(PANEL_SECRETARY_LEARN);
    add.panel<HeritagePanel, WebHeritagePanel>(PANEL_CHUAN_CHENG);
    add.face<SecretaryTrainFace, void>(FaceType::FACE_SECRETARY_TRAIN);
    add.panel<void, WebSecretaryTrainPanel>(PANEL_SECRETARY_TRAIN);
    add.panel<SecretaryKaoZhengPanel, WebSecretaryKaoZhengPanel>(PANEL_SECRETARY_KAOZHEGN);

    add.face<BattleFace, WebBattleFace>(FaceType::FACE_BATTLE);
    add.panel<BattleResultPanel, WebBattleResultPanel>(PANEL_BATTLE_RESULT);
    // One key in two rows: a prompt on the phone, an ordinary panel on the tablet. A Registrar has
    // one tree, so a single init registers the key once.
    add.prompt<BattlePromptPanel, void>(PANEL_BATTLE_PROMPT);
    add.panel<void, WebBattlePromptPanel>(PANEL_BATTLE_PROMPT);

    add.face<MissionMapFace, WebMissionMapFace>(FaceType::FACE_MISSION_MAP);
    add.face<JingYingMapFace, WebJingyingMapFace>(FaceType::FACE_JINGYINGMAP);

    add.face<GroupBattleWarFace, WebGroupBattleFace>(FaceType::FACE_GROUP_BATTLE);
    // This key lacks the PANEL_ prefix of the others, but comes from PanelType like them.
    add.panel<GroupBattleResult, WebGroupBattleResultPanel>(GROUP_BATTLE_RESULT);

    add.panel<EmployeePanel, WebEmployeePanel>(PANEL_EMPLOYEE);
    add.panel<void, WebEmployeeListPanel>(PANEL_EMPLOYEE_LIST);
    add.prompt<EmployeeFirePanel, WebEmployeeFirePanel>(PANEL_EMPLOYEE_FIRE);

    add.face<CommerceFace, void>(FaceType::FACE_COMMERCE);
    add.panel<void, WebCommercePanel>(PANEL_COMMERCE);
    add.panel<void, WebCommerceList>(PANEL_COMMERCE_LIST);
    add.prompt<CreateCommercePanel, WebCreateCommerce>(PANEL_COMMERCE_CREATE);
    add.panel<ChangeCommerceMessagePanel, WebChangeCommerceMessage>(PANEL_COMMERCE_CHANGE_MESSAGE);
    add.panel<DismissCommercePanel, WebDismissCommercePanel>(PANEL_COMMERCE_DISMISS);
    add.panel<CheckOtherCommercePanel, WebCheckOtherCommercePanel>(PANEL_COMMERCE_CHECK_OTHER_COMMERCE);
    add.panel<CheckOtherCommerceMembersPanel, WebCheckOtherCommerceMembersPanel>(
        PANEL_COMMERCE_CHECK_OTHER_COMMERCE_MEMBER);
}

}  // namespace

// The braces build a temporary Registrar that lives until registerRows returns. That is long
// enough, as pick calls its lambdas at once and stores none.
void FaceControler::init() { registerRows({Tree::Phone, true}); }
void PanelControler::init() { registerRows({Tree::Phone, false}); }
// Binds keys such as FACE_BATTLE that FaceControler binds to the phone's classes, so the two are
// alternatives for one run.
void WebFaceControler::init() { registerRows({Tree::Tablet, true}); }
void WebPanelControler::init() { registerRows({Tree::Tablet, false}); }
