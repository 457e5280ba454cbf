/*
 * Enters the game as a player, hands it server messages and checks what comes of them in the
 * models, on the screen and on the event bus. Listeners note events in one shared list, and
 * after() delivers a message, returns the notes and empties the list. A message sent by
 * player.receive() leaves its notes for the next after(), so the choice between the two matters.
 * The option dialog has its own fixture, because it enters the game once for each tree.
 */
#include <fmt/format.h>

#include "model/CommerceModelLocator.h"
#include "model/CoolDownModel.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/s2c/ChatGCMessage.h"
#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/GuidenewGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "net/message/s2c/PlayerGCMessage.h"
#include "net/message/s2c/SettingsGCMessage.h"
#include "shell/GameConfig.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/constants/RoleProperties.h"
#include "shell/events/BagEvents.h"
#include "shell/events/ChatEvents.h"
#include "shell/events/HudEvents.h"
#include "shell/events/LoginEvents.h"
#include "support/game/Player.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tutorial/GuideManager.h"
#include "view/contracts/SettingsScreens.h"

namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;
using namespace ApplicationCMD;

std::vector<std::string> heard;

struct Handlers : testing::Test {
    /// Notes the event, and keeps it from the screens.
    template <class... Payload>
    void listen(BusEvent<Payload...> event, const std::string& note) {
        // The game is entered before a test's body runs, so the screens' listeners are already
        // there to remove. The noting listener has to be added afterwards, or it would go with
        // them.
        NResponder::remove({.action = event.text});
        NResponder::add(event, forever, [note] { heard.push_back(note); });
    }
    template <class Message>
    std::vector<std::string> after(const Message& message) {
        player.receive(message);
        return std::exchange(heard, {});
    }

    // Has to stand before the model: members are initialised in order, and the model is to be
    // fetched from a game already entered.
    Player player = enterGame();
    PlayerDataLocator& model = *PlayerDataLocator::edit(ModelWriter());
};

Ref<CdQueueInfoData> coolDown(int type, int index = 0) {
    const auto record = make<CdQueueInfoData>();
    record->cdTypeInt = type;
    record->index = index;
    return record;
}

// The lists of opened functions use num as the button's place; the guide tests fill the same field
// in the list of finished guides.
Ref<OpenedFuncInfoData> function(int id, int place) {
    const auto record = make<OpenedFuncInfoData>();
    record->id = id;
    record->num = place;
    return record;
}

TEST_F(Handlers, OnlyTheFirstSceneEntryOfALoginCounts) {
    listen(LOGIN_SUCCESS, "success");
    // Entering the game has used up the one entry that counts, so this further one raises no
    // success.
    EXPECT_THAT(after(gc::GC_ENTER_SCENE{}), IsEmpty());
}

TEST_F(Handlers, AChoiceOfRolesDuringTheGameLeadsBackIntoIt) {
    player.receive(gc::GC_ROLE_LIST{{{Long(1001)}, {Long(1002)}}});
    player.receive(
        gc::GC_ROLE_DETAIL_INFO{{{Long(1001), "Alex", 5, "Ivy", 0, 101, 1}, {Long(1002), "Bo", 6, "Bea", 0, 102, 1}}});
    ASSERT_FALSE(player.inGameWorld());
    player.tap(player.named("start"));
    EXPECT_TRUE(player.inGameWorld());
}

TEST_F(Handlers, AnExceptionShowsItsTextOrItsCodeExceptTheAntiAddictionStop) {
    // Code 1008 is dropped although it carries a text; 12 comes without one, so its number is
    // shown instead.
    player.receive(gc::GC_NOTIFY_EXCEPTION{1008, "Take a rest"});
    player.receive(gc::GC_NOTIFY_EXCEPTION{12, ""});
    EXPECT_TRUE(player.sees("Error: 12"));
    EXPECT_FALSE(player.sees("Take a rest"));
}

TEST_F(Handlers, DetailsChangeTheHeldRecordAndAnnounceOnlyAnotherRole) {
    listen(FUCK_GAME_CHANGE_ROLE, "changed");
    const Ref<HumanInfoData> held = model.humanInfo, details = make<HumanInfoData>();
    // With the held record's own id, the details only update it: gold becomes 5 and nothing is
    // announced. The id 77 further down is announced, yet it goes into the same object, so
    // references to the record taken earlier still see the new data.
    details->UUID.set(held->UUID);
    details->gold.set(5);
    EXPECT_THAT(after(gc::GC_HUMAN_DETAIL_INFO{details, {coolDown(1), coolDown(4)}}), IsEmpty());
    EXPECT_EQ(held->gold.get(), 5);

    details->UUID.set(Long(77));
    EXPECT_THAT(after(gc::GC_HUMAN_DETAIL_INFO{details}), ElementsAre("changed"));
    EXPECT_EQ(model.humanInfo, held);
    EXPECT_EQ(held->UUID.get(), Long(77));
    EXPECT_THAT(CoolDownModel::getInstance()->slots(CDType::SUBCOMPANY_UPDATE), IsEmpty());
    EXPECT_THAT(CoolDownModel::getInstance()->slots(CDType::EQUIP_UPGRADE), SizeIs(1));
}

TEST_F(Handlers, CoolDownsAreAnnouncedByGroupInAFixedOrder) {
    NResponder::add(CD_LIST_UPDATE, forever, [](int type, const std::vector<Ref<CdQueueInfoData>>& group) {
        heard.push_back(fmt::format("{}x{}", type, group.size()));
    });
    // Types arrive as 2, 3, 10, 2, 5, 1 and are announced as 1, 5, 2, 10: both records of type 2
    // go out together, and type 3 not at all.
    EXPECT_THAT(after(gc::GC_HUMAN_CD_QUEUE_UPDATE{
                    {coolDown(2, 8), coolDown(3), coolDown(10), coolDown(2, 9), coolDown(5), coolDown(1)}}),
                ElementsAre("1x1", "5x1", "2x2", "10x1"));
    // Index 8 was given to the first record of type 2 only, so of the two in that queue slot()
    // gives this one and not index 9.
    EXPECT_EQ(CoolDownModel::getInstance()->slot(CDType::COMPANY_TAKE_GOLD)->index, 8);
}

TEST_F(Handlers, NumbersGoToTheirOwners) {
    using namespace RoleProperties;
    // Both owners share this id, so only the leading 1 for the player or 2 for a secretary tells
    // them apart. Each 9 below goes to an owner, or by a message, that must not take it: had one
    // landed, the bond, the score, the photo or the secretary's value would differ from 1, 2, 101
    // and 3.
    const Long id(5);
    player.receive(gc::GC_PROPERTY_CHANGED_NUMBER{{1, id}, {{BOND, 1}, {SCORE, 2}, {COMMERCE_STATE, 0}, {PHOTO, 9}}});
    player.receive(gc::GC_PROPERTY_CHANGED_NUMBER{{2, id}, {{SEC_PO_LI, 3}, {BOND, 9}}});
    player.receive(gc::GC_PROPERTY_CHANGED_NUMBER_EXTRA{{{1, id}, {{STONE, 4}, {SCORE, 9}}}});
    player.receive(gc::GC_PROPERTY_CHANGED_NUMBER_EXTRA{{{2, id}, {{SEC_PO_LI, 9}}}});
    const HumanInfoData& human = *model.humanInfo;
    EXPECT_EQ((std::array<int, 4>{human.allBond, human.score, human.stone, human.photo}), (std::array{1, 2, 4, 101}));
    EXPECT_EQ(SecretaryModelLocator::getInstance()->getSecretaryPoLi(id), 3);
    EXPECT_FALSE(CommerceModelLocator::hasInCommerce);
}

TEST_F(Handlers, OnlyTheFirstWaitingFunctionIsAnnouncedAndNoneOnTheCampaignMap) {
    using namespace MainFuncButtonType;
    listen(GAMESCENE_ADD_NEW_FUNCTION, "panel");
    listen(GAMESCENE_ADD_FUNCTIONBUTTON, "button");
    // Of the three only the bag, at place 3, becomes a main button. The list is sent without
    // after(), so the empty notes checked next cover it too.
    player.receive(gc::GC_GET_OPENED_FUNC_LIST{{function(23, 1), function(60, 2), function(BAG, 3)}});
    EXPECT_THAT(model.hasOpenMainButton(), ElementsAre(testing::Key(3)));

    EXPECT_THAT(after(gc::GC_ADD_OPENED_FUNC{function(COLLECT_PRIZE, 4)}), IsEmpty());
    EXPECT_THAT(after(gc::GC_ADD_OPENED_FUNC{function(FRIEND, 5)}), ElementsAre("panel"));
    // The friend button is still waiting, so the ride stays silent; the jewel union is announced
    // all the same.
    EXPECT_THAT(after(gc::GC_ADD_OPENED_FUNC{function(RIDE, 6)}), IsEmpty());
    EXPECT_THAT(after(gc::GC_ADD_OPENED_FUNC{function(JEWEL_UNION, 7)}), ElementsAre("button"));
    while (model.takeOneMainButton()) {
    }
    EXPECT_THAT(after(gc::GC_OPEN_CLOSED_FUNC{function(HUHANG, 8)}), ElementsAre("button"));
    // Empties the queue, so that the silence at the end comes from the map and not from a button
    // already waiting. The last function is still queued there, as the length of 1 shows.
    model.takeOneMainButton();

    struct Map : BaseFace {
        void initFace() override {}
    };
    FaceManager::getInstance()->registerFace<Map>(FaceType::FACE_MISSION_MAP);
    Doors::back(FaceType::FACE_MISSION_MAP, Opening::Move::JumpOn);
    EXPECT_THAT(after(gc::GC_ADD_OPENED_FUNC{function(BUZHEN, 9)}), IsEmpty());
    EXPECT_EQ(model.getAddMainButtonLen(), 1);
}

TEST_F(Handlers, ASystemMessageGoesWhereItsTypeSays) {
    // Arrives before the listeners below are added, and must be taken without them.
    player.receive(gc::GC_SYSTEM_MESSAGE{"before the HUD", 0, 5});
    const auto chat = make<Object>();
    NResponder::add(ApplicationCMD::CHAT_LINE, chat, [](const gc::GC_CHAT_MSG_TWO&) { heard.push_back("line"); });
    NResponder::add(ApplicationCMD::CHAT_NOTICE, chat, [](const std::string&) { heard.push_back("notice"); });
    NResponder::add(ApplicationCMD::CHAT_CHAMBER_NOTICE, chat, [](const std::string&) { heard.push_back("chamber"); });

    // The mask is up so that the first message can show that it takes it down. Types 3 and 5 go to
    // the notices, 7 to the chamber and 4 to none of the three; 99 reaches no listener either, but
    // its text appears on the screen.
    MaskLoading::show(MaskLoadingType::BAG_ITEM_USE);
    EXPECT_THAT(after(gc::GC_SYSTEM_MESSAGE{"a", 0, 3}), ElementsAre("notice"));
    EXPECT_FALSE(MaskLoading::inShowing());
    EXPECT_THAT(after(gc::GC_SYSTEM_MESSAGE{"b", 0, 4}), IsEmpty());
    EXPECT_THAT(after(gc::GC_SYSTEM_MESSAGE{"c", 0, 5}), ElementsAre("notice"));
    EXPECT_THAT(after(gc::GC_SYSTEM_MESSAGE{"d", 0, 7}), ElementsAre("chamber"));
    EXPECT_THAT(after(gc::GC_SYSTEM_MESSAGE{"A floating tip", 0, 99}), IsEmpty());
    EXPECT_TRUE(player.sees("A floating tip"));
    EXPECT_THAT(after(gc::GC_CHAT_MSG{}), IsEmpty());
    EXPECT_THAT(after(gc::GC_CHAT_MSG_TWO{}), ElementsAre("line"));
}

TEST_F(Handlers, TheSettingsOpenByThemselves) {
    // Registered under the settings' key, so the handler has to show this page and fill it through
    // its contract, which the note records.
    struct Page : BasePanel, ISystemSetPanel {
        Page() : BasePanel(PanelType::NONE) {}
        void initPanel() override {}
        void setData(const std::vector<SettingsInfo>&) override { heard.push_back("rows"); }
    };
    PanelManager* panels = PanelManager::getInstance();
    panels->registerPanel<Page>(PanelType::PANEL_SYSTEM_SET);
    EXPECT_THAT(after(gc::GC_SETTINGS_PANEL{}), ElementsAre("rows"));
    EXPECT_EQ(panels->currentShowPanelType(), PanelType::PANEL_SYSTEM_SET);
}

TEST_F(Handlers, WithoutVipDisplaysNoGuideStartsButFinishedOnesAreNoted) {
    GameConfig::showVip = 0;
    // The steps are no readable guide, so a handler that parsed them with the VIP display off
    // would fail here.
    player.receive(gc::GC_GUIDE_NEW_SHOW_GUIDE{.steps = "reading this would fail"});
    player.receive(gc::GC_GUIDE_NEW_FINISHED_GUIDE_LIST{{function(12, 1)}});
    // Of the two records sent, {13, 2} is noted and {12, 1} is not.
    player.receive(gc::GC_GUIDE_NEW_FINISHED_GUIDE_LIST{{function(13, 2)}});
    EXPECT_FALSE(GuideManager::getInstance()->getHasOpenFunc(12));
    EXPECT_TRUE(GuideManager::getInstance()->getHasOpenFunc(13));
}

TEST_F(Handlers, AGuideThatCannotBeReadIsDroppedAndTheNextOneRuns) {
    GameConfig::showVip = 1;
    // With the VIP display on, guides are read, and each text fails in its own way: no JSON, JSON
    // cut short, a number in place of a step, an object in place of a list. The list sent
    // afterwards shows that messages are still handled.
    for (const char* unreadable : {"WWW", "[{\"a\":", "[1]", "{}"})
        player.receive(gc::GC_GUIDE_NEW_SHOW_GUIDE{.steps = unreadable});
    player.receive(gc::GC_GUIDE_NEW_FINISHED_GUIDE_LIST{{function(13, 2)}});
    EXPECT_TRUE(GuideManager::getInstance()->getHasOpenFunc(13));
}

struct OptionDialog : testing::TestWithParam<std::string> {};

TEST_P(OptionDialog, OpensTheCostPanelThroughTheMask) {
    Player player = enterGame(GetParam());
    // The mask is up before the message, so its absence at the end is the dialog's doing. The cost
    // is looked for without its bold tags, which are markup and not text.
    MaskLoading::show(MaskLoadingType::BAG_ITEM_USE);
    player.receive(gc::GC_SHOW_OPTION_DLG{"Sure?", "Spend <b>20</b> diamonds", "buy"});
    player.wait(1s);
    EXPECT_TRUE(player.sees("Spend 20 diamonds"));
    EXPECT_FALSE(MaskLoading::inShowing());
}

INSTANTIATE_TEST_SUITE_P(, OptionDialog, bothTrees);

}  // namespace
