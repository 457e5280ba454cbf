#include "components/DeviceLook.h"
#include "support/game/Hud.h"
#include "support/game/Launch.h"

#include <algorithm>
#include <cmath>

#include "components/CompanyImage.h"
#include "components/GameImage.h"
#include "components/PopUpDownEffect.h"
#include "lang/Texts.h"
#include "model/ActivityModelLocator.h"
#include "model/BagModelLocator.h"
#include "model/Battle3v3Model.h"
#include "model/CEOBattleModel.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "platform/Utf.h"
#include "platform/device/Backends.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/ReflectUtil.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/BagEvents.h"
#include "shell/events/HudEvents.h"
#include "shell/events/LoginEvents.h"
#include "shell/events/RewardEvents.h"
#include "standin/scripts/LoginScript.h"
#include "support/ScreenProbe.h"
#include "support/game/SwipedPages.h"
#include "utils/ScaleBitmap.h"
#include "view/common/StageHtmlViewManager.h"
#include "view/common/frame/BaseFace.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/prizes/CeoBattlePresent.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/prompts/SmallMessagePanel.h"
#include "view/common/tips/TipsPanel.h"
#include "view/common/tutorial/NewFunctionBtnPanel.h"
#include "view/contest/CEOBattleRigistrationPanel.h"
#include "view/contest/CeoBattleKuaFuPresent.h"
#include "view/contracts/ContestScreens.h"
#include "view/contracts/IPrizeButton.h"
#include "view/home/CityLot.h"
#include "view/hud/GameSceneUI.h"
#include "view/hud/PopEffect.h"
#include "view/hud/cooldown/CdQueueButtonInfo.h"
#include "view/hud/functions/MainSceneBottomButtonUI.h"
#include "view/hud/functions/MainSceneUpButtonUI.h"
#include "view/hud/functions/WebMainSceneUpButtonList.h"
#include "view/hud/notices/SystemNoticeInfo.h"
#include "view/recharge/RechargeActivityPresent.h"
#include "view/tvtwar/Battle3v3Present.h"

namespace {

using namespace MainFuncButtonType;
using testing::ElementsAre;
using testing::IsEmpty;
using Functions = std::vector<std::pair<int, int>>;  // ids and button numbers

/// Puts a new HUD in place of the home face, as entering with another role does.
Ref<IGameSceneUI> rebuildHud(Player& player) {
    // The faces already there are hidden, not removed, and the new HUD gets a fresh Sprite above
    // them in the same layer. Callers keep the returned Ref in a local for the rest of the test.
    Sprite& faces = worldLayer(WorldLayer::Faces);
    for (Node* face : faces.children()) face->setVisible(false);
    Ref<IGameSceneUI> hud = IGameSceneUI::create(faces.add(make<Sprite>()));
    player.wait(100ms);
    return hud;
}

// Empties the model's opened functions and fills in the given ones before the HUD is made, so that
// the HUD is built from this list alone. An empty list gives a HUD without functions, as the prize
// test wants.
Ref<IGameSceneUI> rebuildHud(Player& player, const Functions& opened) {
    PlayerDataLocator* model = PlayerDataLocator::edit(ModelWriter());
    const auto& held = model->hasOpenMainButton();
    // The entries are copied into a map of their own because `held` refers to the model's
    // container, from which delOneOpenMainButton takes entries during the loop. Walking `held`
    // itself would go on with iterators that the removal may have ended.
    for (const auto& [number, function] : std::map<int, Ref<const OpenedFuncInfoData>>(held.begin(), held.end()))
        model->delOneOpenMainButton(function);
    for (const auto& [id, number] : opened) model->addOneOpenMainButton(openedFunction(id, number));
    return rebuildHud(player);
}

// Walks the ids from EMPLOYEE to DAILY_RECHARGE and keeps those with a row on the upper bar of the
// current tree, numbered from 30 in that order: a count of 13 gives the numbers 30 to 42. It
// returns fewer if the range runs out first.
Functions firstUpperFunctions(std::size_t count) {
    Functions functions;
    for (int id = EMPLOYEE; id <= DAILY_RECHARGE && functions.size() < count; ++id) {
        if (findFunction(Bar::Upper, id)) functions.emplace_back(id, 30 + functions.size());
    }
    return functions;
}

// The first wait gives the panel time to come up, and the last lets the reveal finish before the
// caller looks at positions. If no panel is up, at(0) throws and the test fails here.
void confirmNewFunction(Player& player) {
    player.wait(1s);
    player.tap(player.all<NewFunctionPanelBase>().at(0)->sureBtn);
    player.wait(6s);
}

// The number goes into the text, the tag and the icon alike, so that a request which carries the
// tag tells which message was answered: message 2 has the tag "2", sent as the byte 32.
Ref<NoticeTipsInfoData> smallMessage(int number) {
    const auto notice = make<NoticeTipsInfoData>();
    notice->content = "Message " + std::to_string(number);
    notice->tag = std::to_string(number);
    notice->type = 1;
    notice->icon = number;
    return notice;
}

// The messages are numbered from 1 in the order of the list, so the icon at index 1 of the tray
// belongs to message 2.
gc::GC_NOTICE_TIPS_INFO_LIST smallMessages(int count) {
    gc::GC_NOTICE_TIPS_INFO_LIST list;
    for (int number = 1; number <= count; ++number) list.notices.push_back(smallMessage(number));
    return list;
}

// Icons are told by their node name and keep the order of player.all. The pointers are a snapshot:
// the tests ask again after each wait or message, since icons leave and new ones take their
// places.
std::vector<Node*> trayIcons(Player& player) {
    std::vector<Node*> icons = player.all<Node>();
    std::erase_if(icons, [](Node* node) { return node->name() != "smallMessage"; });
    return icons;
}

class Hud : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, Hud, testing::Values("android", "iphone", "ipad"));

TEST_P(Hud, TheStatusFollowsThePlayerAndItsButtonsAsk) {
    EXPECT_TRUE(player.sees("Alex") && player.sees("80/200"));
    const auto* vip = dynamic_cast<const Button*>(player.named("vip"));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->label(), "3") << "the VIP level, before the mall has been opened";
    player.tap(player.named("addPower"));
    EXPECT_EQ(player.sent(), frames({{1818, ""}}));
    EXPECT_TRUE(player.sees("120/200"));
    player.tap(player.named("settings"));
    EXPECT_EQ(player.sent(), frames({{13601, ""}}));
}

/// The phone's name and company level in the status strip are bold white, the level centred in its box.
TEST_P(Hud, ThePhonesNameAndLevelAreBoldWhite) {
    if (!GameConfig::isPhone()) GTEST_SKIP() << "the tablet's status gives its texts no look";
    const std::vector<TextField*> fields = player.all<TextField>();
    // Finds the first field whose text starts with the given words, under the given parent if
    // there is one; a null parent accepts any. It returns null when nothing fits, which the
    // callers assert against before they read the field.
    const auto named = [&](std::string_view starts, const Node* parent) -> const TextField* {
        const auto field = std::ranges::find_if(fields, [&](const TextField* one) {
            return one->text().starts_with(starts) && (!parent || one->parent() == parent);
        });
        return field == fields.end() ? nullptr : *field;
    };
    const TextField* name = named("Alex", nullptr);
    ASSERT_NE(name, nullptr);
    // Beside the name, not the level on the city's building.
    const TextField* level = named("Lv.", name->parent());
    ASSERT_NE(level, nullptr);
    struct Row {
        const TextField* field;
        Align align;
    };
    for (const auto& [field, align] : {Row{name, Align::Left}, Row{level, Align::Center}}) {
        // The format of the first character stands for the whole text. Index 0 exists, since each
        // field was found by a prefix that is not empty.
        const TextFormat& format = field->formatAt(0);
        EXPECT_EQ(format.color, 0xFFFFFFu) << field->text();
        EXPECT_TRUE(format.bold) << field->text();
        EXPECT_EQ(format.align, align) << field->text();
        EXPECT_TRUE(field->filters().empty()) << field->text() << ": no outline";
    }
}

/// An own name longer than its place in the status ends in an ellipsis, and a short one comes back whole.
TEST_P(Hud, AnOwnNameTooLongForTheStatusIsCutInItsMiddle) {
    HumanInfoData& human = *PlayerDataLocator::edit(ModelWriter())->humanInfo;
    for (const std::string name : {"WOLFGANGMAXIMILIANUS", "欧阳慕容司马上官诸葛夏侯皇甫尉迟公孙长孙"}) {
        // No wait follows the change: the status has to follow the model's name at once, and the
        // cut has to be made in the same step.
        human.name.set(name);
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << name;
        const std::vector<std::string> texts = player.texts();
        // The cut text keeps at least the first three and the last two characters around the
        // ellipsis: the twenty letters of WOLFGANGMAXIMILIANUS must start with "WOL" and end with
        // "US". The Utf functions count characters, not bytes, so that the same test holds for the
        // Chinese name, whose characters take three bytes each.
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& text) {
            return text.starts_with(Utf::substr(name, 0, 3)) && text.find("…") != std::string::npos &&
                   text.ends_with(Utf::substr(name, Utf::length(name) - 2));
        })) << name;
    }
    human.name.set("Alex");
    EXPECT_TRUE(player.sees("Alex"));
}

// Every function that the server opens gets a button that a player can tap, the cars and the chips included.
TEST_P(Hud, EveryOpenedFunctionHasItsButton) {
    // The ids are gathered first and compared at the end, so that one failure names each function
    // without a button instead of the first alone.
    std::vector<int> missing;
    for (const auto& [number, function] : PlayerDataLocator::getInstance()->hasOpenMainButton()) {
        if (!functionButton(function->id)) missing.push_back(function->id);
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST_P(Hud, ButtonsSendTheirRequestAndAskForTheirGuide) {
    // Pairs a function with the number of the message that its button sends. The expected frame
    // has an empty body, so a request that starts to carry data fails here too.
    const std::pair<int, int> requests[] = {{JEWEL_UNION, 8201},
                                            {FIRST_RECHARGE, 9001},
                                            {KUA_FU_BATTLE, 10001},
                                            {ACTIVITY_1111, 5805},
                                            {CHUANG_GUAN, 10201},
                                            {MYSTICAL_SHOP, 10801},
                                            {RIDE, 11201},
                                            {RIDE_GAI_ZHUANG, 11212},
                                            {SIGN_IN_EACHDAY, 11401},
                                            {CHALLENGE_GUI_GU, 12001},
                                            {PERSONAL_FORTUNE, 12401},
                                            {SKYSCRAPER, 13001},
                                            {MONTH_CARD, 14405},
                                            {CONSUME_GUIDE, 14601},
                                            {RECHARGE_ACTIVITY, 14201}};
    for (const auto& [function, message] : requests) {
        player.server().silence(message);
        openFunction(player, function);
        tapFunction(player, function);
        EXPECT_EQ(player.sent(), frames({{message, ""}})) << function;
    }
    // The tap on KUA_FU_BATTLE in the loop left a mark beyond its request: the registration panel
    // was asked for the cross-server stage, though 10001 got no answer.
    EXPECT_EQ(ScreenProbe::panel<CEOBattleRigistrationPanelBase>(ContestDoor::key.panel)->askedFor(),
              ContestStage::CrossServer);

    player.server().silence(5401);
    // This button is tapped without being opened first, so it relies on the role of enterGame
    // having it. Both frames are compared in order: the function's own request, then the one for
    // its guide, whose body is the function's id in eight hex digits, 0000001a for 26.
    tapFunction(player, HUHANG);
    const int guide = GameConfig::isPhone() ? MessageType::CG_GUIDE_NEW_GET_SHOW_GUIDE : MessageType::CG_GET_SHOW_GUIDE;
    EXPECT_EQ(player.sent(), frames({{5401, ""}, {guide, "0000001a"}}));
}

TEST_P(Hud, NewFunctionsAreRevealedOneAfterAnother) {
    // The numbers leave room for the newcomers: FRIEND arrives with 1, before the bag's 2, and
    // RIDE with 23, between MISSION_MAP's 21 and ZONE_MAP's 25.
    const auto hud = rebuildHud(player, {{BAG, 2}, {EMPLOYEE, 9}, {MISSION_MAP, 21}, {ZONE_MAP, 25}});
    // Both places are noted before the new functions arrive, because their buttons push the old
    // ones along. RIDE is later expected exactly where ZONE_MAP stood.
    const Point second = functionButton(ZONE_MAP)->position(), bag = functionButton(BAG)->position();
    player.receive(gc::GC_ADD_OPENED_FUNC{openedFunction(FRIEND, 1, "Make some friends")});
    player.receive(gc::GC_ADD_OPENED_FUNC{openedFunction(RIDE, 23, "Your first car")});
    // Children that are a BaseFace are hidden and the others shown, among them the plain Sprite
    // that holds the rebuilt HUD.
    for (Node* face : worldLayer(WorldLayer::Faces).children()) face->setVisible(!cast<BaseFace>(face));

    confirmNewFunction(player);
    EXPECT_EQ(player.sees("Make some friends"), GameConfig::isPhone());  // the tablet drops it for the next list
    // On the tablet the newcomer with the lower number takes the bag's place. On the phone it
    // stands one button width, 112, to the right of the bag, whatever its number.
    EXPECT_EQ(functionButton(FRIEND)->position(), GameConfig::isPhone() ? (bag + Point{112, 0}) : bag);
    // The second function has arrived as well, but its button waits until its own panel has been
    // confirmed.
    EXPECT_FALSE(functionButton(RIDE));

    confirmNewFunction(player);
    EXPECT_FALSE(player.sees("Make some friends"));
    EXPECT_TRUE(player.sees("Your first car"));
    EXPECT_EQ(functionButton(RIDE)->position(), second);
    EXPECT_NE(functionButton(ZONE_MAP)->position(), second);

    // The first tap on the new button does two things: it sends the function's request and takes
    // the hint away.
    tapFunction(player, RIDE);
    EXPECT_EQ(player.sent(), frames({{11201, ""}}));
    EXPECT_FALSE(player.sees("Your first car"));
}

TEST_P(Hud, AClosedFunctionLeavesNoGapAndCanOpenAgain) {
    // Thirteen functions are one more than a page of the phone's upper bar holds. Closing one
    // leaves twelve, and opening RIDE makes thirteen again, so its button begins a second page.
    const auto hud = rebuildHud(player, firstUpperFunctions(13));
    const Point first = functionButton(ZONE_MAP)->stageBounds().topLeft();
    player.receive(gc::GC_CLOSE_OPENED_FUNC{openedFunction(ZONE_MAP, 30)});
    player.wait(2s);
    EXPECT_FALSE(functionButton(ZONE_MAP));
    // The neighbour must have slid into the empty place. The tolerance of 0.1 leaves room for what
    // rounding the motion leaves over.
    EXPECT_LT((functionButton(MISSION_MAP)->stageBounds().topLeft() - first).length(), 0.1);

    // The number 70 lies above the numbers 30 to 42 of the others, so that RIDE goes to the end of
    // the bar.
    player.receive(gc::GC_OPEN_CLOSED_FUNC{openedFunction(RIDE, 70)});
    player.wait(4s);
    player.tap(functionButton(RIDE));  // on the phone its page has come into view
    EXPECT_EQ(player.sent(), frames({{11201, ""}}));
}

TEST_P(Hud, ACountWaitsForItsButtonAndAFullBagIsMarked) {
    const auto hud = rebuildHud(player, {{BAG, 1}});
    // The count is announced while its button does not exist yet. It has to be kept until the
    // function opens, and then 12 is shown as the text "N" without a second event.
    NResponder::dispatch(ApplicationCMD::JING_JI_CHANG_NUM_CHANGE, 12);
    EXPECT_THAT(player.texts(), testing::Not(testing::Contains("N")));
    player.receive(gc::GC_OPEN_CLOSED_FUNC{openedFunction(JINGJICHANG, 25)});
    player.wait(3s);
    EXPECT_THAT(player.texts(), testing::Contains("N"));

    for (const bool full : {true, false}) {
        // The event carries no value: what hears it reads the flag from the model. The flag is
        // therefore set first; in the other order the mark would follow the previous state.
        BagModelLocator::edit(ModelWriter())->isBagFull = full;
        NResponder::dispatch(ApplicationCMD::BAGFULLFLAG);
        EXPECT_EQ(player.all<PopUpDownEffect>().size(), full ? 1u : 0u);
    }
}

// Stands in for the web view and notes each address and each showing in the order of the calls.
// The list is static because the view is made by the factory given to the manager, so the test has
// no instance to ask.
struct RecordingView final : Object, IStageHtmlView {
    static inline std::vector<std::string> calls;
    void hide() override {}
    void loadURL(const std::string& url) override { calls.push_back(url); }
    void show() override { calls.push_back("show"); }
    void setCloseCallBack(Callback<>) override {}
    void setlocationChangeCallBack(Callback<void(const std::string&)>) override {}
};

TEST_P(Hud, OnlyWebAddressesOpen) {
    StageHtmlViewManager::setInstance([]() -> Ref<IStageHtmlView> { return make<RecordingView>(); });
    // The same button is tapped with each address in turn. An empty one, a file and a script must
    // lead to no call at all, so the list ends with the one web address, loaded before the view is
    // shown.
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "https://example.com/events"}) {
        PlayerDataLocator::edit(ModelWriter())->browser_url = address;
        openFunction(player, YUN_YING_ACTIVE);
        tapFunction(player, YUN_YING_ACTIVE);
    }
    EXPECT_THAT(RecordingView::calls, ElementsAre("https://example.com/events", "show"));

    std::vector<std::string> opened;
    // Takes the place of the system's browser: it notes the address and, by the comma, returns
    // true as the answer to the caller.
    Backend::browser = [&](const std::string& address) { return opened.push_back(address), true; };
    for (const std::string address : {"file:///etc/passwd", "http://example.com/"}) {
        PromptInfo::hideSystemMessage();
        PromptInfo::reopenSystemMsg();
        player.receive(gc::GC_SYSTEM_NOTICE{"<A HREF='event:" + address + "'>Read all about it</A>"});
        // The notice scrolls in from the side, so some frames have to pass before its link can be
        // tapped.
        player.waitFrames(120);
        player.tap("Read all about it");
    }
    EXPECT_THAT(opened, ElementsAre("http://example.com/"));
}

// A bare red box of 60 by 72 as a prize, which needs no picture to have a size. Its show() asks
// for an effect sheet all the same, so that the test covers a sheet that does not arrive.
struct SamplePrize final : IPrizeButton {
    SamplePrize() { graphics().beginFill(0xFF0000).drawRect(0, 0, 60, 72); }
    void show() override { CommonEffectPngResource::loadEffectResource("phoneMainButtonEffect"); }
};

TEST_P(Hud, PrizeSlotsWorkWhileNoSheetCanBeLoaded) {
    // The folder does not exist, so no request for a sheet can be met from here on. It is set
    // before the HUD is rebuilt, which makes the buttons.
    player.server().resources = Folder("/nonexistent");
    std::map<Prize, Ref<SamplePrize>> made;
    IPrizeButton::makers.clear();  // only the sample prizes take slots
    for (const Prize prize : {Prize::Boss, Prize::CeoBattle, Prize::RechargeActivity, Prize::CeoConsolation}) {
        // The maker notes each prize it makes in `made`, by which the test finds the button of a
        // slot later. The loop's prize is captured by value, since the maker runs after the loop
        // has ended.
        IPrizeButton::makers[prize] = {forever,
                                       [&, prize]() -> Ref<IPrizeButton> { return made[prize] = make<SamplePrize>(); }};
    }
    // This flag is raised before the HUD is built, and its prize must show with no event sent. The
    // next ones are raised on the standing HUD and need their events.
    CEOBattleModel::edit(ModelWriter()).canGetBattleReward = 1;
    const auto hud = rebuildHud(player, {});
    EXPECT_THAT(player.all<SamplePrize>(), ElementsAre(made[Prize::CeoBattle].get()));

    ActivityModelLocator::edit(ModelWriter())->isPresent = 1;
    NResponder::dispatch(ApplicationCMD::BOSS_BATTLE_PRESENT_BUTTON);
    NResponder::dispatch(ApplicationCMD::ACTIVITY_REWARD_BUTTON_STATE, 2, 0);
    CEOBattleModel::edit(ModelWriter()).canGetBattleYGPZReward = 1;
    NResponder::dispatch(ApplicationCMD::CEO_BATTLE_YGPZ_PRESENT_BUTTON);
    CEOBattleModel::edit(ModelWriter()).canGetBattleReward = 0;
    NResponder::dispatch(ApplicationCMD::CEO_BATTLE_PRESENT_BUTTON);
    // One prize stood at the start, three were raised and the first was lowered: 1 + 3 - 1 = 3.
    EXPECT_EQ(player.all<SamplePrize>().size(), 3u);
    EXPECT_EQ(made[Prize::Boss]->position(), (GameConfig::isPhone() ? Point{0, 555} : Point{520, 7}));
    EXPECT_EQ(made[Prize::RechargeActivity]->y(), (GameConfig::isPhone() ? 430 : 7));
    if (!GameConfig::isPhone()) EXPECT_EQ(made[Prize::RechargeActivity]->x(), 455);
    // below the news ticker, which runs 224 units down
    if (GameConfig::isPhone()) EXPECT_EQ(made[Prize::CeoConsolation]->y(), 670);

    // The right column stands flush with the right edge of the screen: the buttons are 96 wide.
    if (!GameConfig::isPhone()) return;
    for (const Prize prize : {Prize::CeoBattle, Prize::RechargeActivity, Prize::CeoConsolation}) {
        // The button's own x of 96 is its right edge, mapped to the stage. CeoBattle has been
        // lowered by now, but `made` still holds its button, so its place can be read.
        EXPECT_NEAR(made[prize]->localToGlobal({96, 0}).x, StageManager::stageWidth(), 0.01)
            << "a button of the right column from " << made[prize]->stageBounds().x;
    }
}

/// The contest's consolation and the cross-server 3v3 reward: no reply of the server raises them yet, but each HUD
/// has their buttons, which follow their flags on their events.
TEST_P(Hud, TheConsolationAndTheCrossServerRewardFollowTheirFlags) {
    // One value goes into both models by a chained assignment, and the two events follow once both
    // flags stand.
    const auto flags = [](int value) {
        CEOBattleModel::edit(ModelWriter()).canGetBattleYGPZReward =
            Battle3v3Model::edit(ModelWriter()).canGetKuaFuPresent = value;
        NResponder::dispatch(ApplicationCMD::CEO_BATTLE_YGPZ_PRESENT_BUTTON);
        NResponder::dispatch(ApplicationCMD::BATTLE_KUA_FU_3V3_PRESENT_BUTTON);
    };
    flags(1);
    player.wait(500ms);
    const std::vector<CeoBattlePresentBase*> shown = player.all<CeoBattlePresentBase>();
    ASSERT_EQ(shown.size(), 2u);
    for (CeoBattlePresentBase* button : shown) {
        EXPECT_TRUE(button->glowing());
        // Neither button may hold a text field, so each text on the screen is tested against each
        // button.
        for (const TextField* text : player.all<TextField>())
            EXPECT_FALSE(button->contains(text)) << "a caption: " << text->text();
        player.tap(button);  // which finds it on the screen, and nothing over it
        player.wait(300ms);
    }
    // Two buttons were tapped and one frame is expected: the cross-server reward's 13245.
    EXPECT_EQ(player.sent(), frames({{13245, ""}})) << "the consolation asks for nothing";
    flags(0);
    EXPECT_THAT(player.all<CeoBattlePresentBase>(), IsEmpty());
}

TEST_P(Hud, ASmallMessageIsAnsweredAndAWaitingOneTakesItsPlace) {
    // The tray shows five icons on the phone and ten on the tablet, so of twelve messages seven or
    // two wait behind it.
    const std::size_t room = GameConfig::isPhone() ? 5 : 10;
    player.receive(smallMessages(12));
    ASSERT_EQ(trayIcons(player).size(), room);
    player.tap(trayIcons(player)[1]);
    player.wait(1200ms);
    // The tapped icon has left, but the waiting message does not move up until the panel has been
    // answered; the count is back at `room` after that.
    EXPECT_EQ(trayIcons(player).size(), room - 1);
    player.tap(player.all<SmallMessagePanelBase>().at(0)->okButton);
    // The body is two strings, each after its length in two bytes: 0001 32 is the tag "2", and
    // 0002 6f6b is "ok".
    EXPECT_EQ(player.sent(), frames({{1417, "0001 32 0002 6f6b"}}));
    player.wait(2s);
    EXPECT_EQ(trayIcons(player).size(), room);

    // Ignoring drops the waiting messages along with the visible ones, and the server is told
    // nothing.
    player.tap(tr(5821));  // Ignore current Info
    player.wait(3s);
    EXPECT_THAT(trayIcons(player), IsEmpty());
    EXPECT_THAT(player.sent(), IsEmpty());
}

// Uses the icon that is there on entering, so no message is sent first. The new one is received
// straight after the tap, with no wait between them, so that it falls into the fading of the old
// icon; the fade's end must not take it along.
TEST_P(Hud, AMessageThatComesWhileTheLastIconFadesIsShown) {
    player.tap(trayIcons(player).at(0));
    player.receive(gc::GC_NOTICE_TIPS_INFO_ADD{smallMessage(2)});
    player.wait(3s);
    EXPECT_EQ(trayIcons(player).size(), 1u);
}

TEST_P(Hud, TheQuestFlagAndTheSecretaryFollowTheirEvents) {
    NResponder::dispatch(ApplicationCMD::CURRENT_QUEST_FINISH_NUM_CHANGE, 1);
    PopEffect* flag = player.all<PopEffect>().at(0);
    // The flag takes touches only once its motion has brought it out: not at the moment of the
    // event, but a second later. With the count at 0 it goes back and stops taking them.
    EXPECT_FALSE(flag->touchable());
    player.wait(1s);
    EXPECT_TRUE(flag->touchable());
    NResponder::dispatch(ApplicationCMD::CURRENT_QUEST_FINISH_NUM_CHANGE, 0);
    player.wait(1s);
    EXPECT_FALSE(flag->touchable());

    // With pingshenSec at 0, the event's 105 leads to the picture that ends in 102.png. The
    // picture is the first child of the image node.
    GameConfig::pingshenSec = 0;
    NResponder::dispatch(ApplicationCMD::MAIN_UI_SECRETARY_BODY_CHANGE, 105, Long());
    EXPECT_THAT(cast<GameImage>(player.all<CompanyImage>().at(0)->children().at(0))->imagePath(),
                testing::EndsWith("102.png"));
}

TEST_P(Hud, TheChannelsOwnPageHasAButton) {
    // The platform is set before the HUD is built, because the button is there or not from the
    // making of the HUD.
    GameConfig::gameplatform = "91";
    const auto hud = rebuildHud(player);
    player.wait(5s);  // its icon queues behind those of the bag
    int opened = 0;
    NResponder::add(ApplicationCMD::ENTER_NINEONE_JIJIN, forever, [&] { ++opened; });
    player.tap(player.named("channel"));
    EXPECT_EQ(opened, 1);
}

TEST(PhoneHud, TheLowerBarStepsAndKeepsANewButtonInView) {
    Player player = enterGame("android");
    const auto hud = rebuildHud(player, {{BAG, 1},
                                         {FRIEND, 2},
                                         {BUZHEN, 4},
                                         {SHANGHUN, 5},
                                         {SHANGHUI, 6},
                                         {EMPLOYEE, 7},
                                         {SECRETARY, 8},
                                         {EQUIP_UPGRADE, 9}});
    MainSceneBottomButtonUI* bar = MainSceneBottomButtonUI::ins.get();
    bar->insertDownButton(openedFunction(SECRETARY_LEARN, 3));
    // The new button lands in the seventh place, 6 × 112 = 672, though its number 3 would make it
    // the third: the phone's lower bar does not go by the server's number.
    EXPECT_EQ(functionButton(SECRETARY_LEARN)->x(), 6 * 112);
    // Nine buttons of 112 are 1008 wide and the bar scrolls to 448 at most, so it shows 560, or
    // five buttons. At 224 the places from 224 to 784 are in view, and the new button at 672 is
    // the last of them.
    EXPECT_EQ(bar->getScrollPosition(), 224);
    // Each tap on this child moves the bar on by one button. From 224 two taps reach the end at
    // 448 and the other two must change nothing; the child at 1 then steps back by 112 to 336.
    for (int taps = 0; taps < 4; ++taps) player.tap(bar->childAt(2));
    EXPECT_EQ(bar->getScrollPosition(), 448);
    player.tap(bar->childAt(1));
    EXPECT_EQ(bar->getScrollPosition(), 336);
    // The dotted path, as text, has to reach the very button object that the function's lookup
    // finds.
    EXPECT_EQ(std::get<Ref<Object>>(ReflectUtil::eval("MainSceneBottomButtonUI.ins.bagBtn")).get(),
              functionButton(BAG));
}

class PhoneUpperBar : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(, PhoneUpperBar, testing::Values("android", "iphone"));

// The upper bar stands as it is made, open under the "logoShow" arrow of its title; a tap on the title folds it under
// "logoHide", and the next opens it again.
TEST_P(PhoneUpperBar, StandsOpenAsTheHudIsMadeAndItsTitleFoldsIt) {
    Player player = enterGame(GetParam());
    const Button* title = GameSceneUI::ins->companyJingYing.get();
    // The loop keeps the last match. player.all goes in the order of drawing, so that is the
    // uppermost picture inside the title, and null means that the title has none.
    const auto arrow = [&] {  // over the title's own picture
        const Image* shown = nullptr;
        for (const Bitmap* picture : player.all<Bitmap>()) {
            if (title->contains(picture)) shown = picture->image();
        }
        return shown;
    };
    // Each round checks first and taps afterwards, so the state named in a round is the result of
    // the tap in the round before; the first round sees the bar as it was made.
    for (const bool open : {true, false, true}) {
        EXPECT_EQ(MainSceneUpButtonUI::ins->shown(), open);
        EXPECT_EQ(functionButton(MISSION_MAP)->shown(), open);
        EXPECT_EQ(arrow(), EmbedResource::getEmbedResource(open ? "logoShow" : "logoHide")) << open;
        player.tap(title);
    }
}

TEST(PhoneHud, ANewFunctionUnfoldsTheUpperBarAndABeginnerIsPointedAtStrength) {
    Player player = enterGame("android");
    const auto hud = rebuildHud(player);
    EXPECT_TRUE(functionButton(MISSION_MAP)->shown());
    player.tap(GameSceneUI::ins->companyJingYing);
    EXPECT_FALSE(functionButton(MISSION_MAP)->shown());
    player.receive(gc::GC_OPEN_CLOSED_FUNC{openedFunction(RIDE, 70)});
    // No tap and no wait lie between: the message itself has to unfold the bar that the player had
    // folded.
    EXPECT_TRUE(functionButton(RIDE)->shown());

    HumanInfoData& human = *PlayerDataLocator::edit(ModelWriter())->humanInfo;
    // With no strength left, the hint shows at level 3 and is gone at 4, which fixes the edge
    // between beginner and the rest.
    for (const int level : {3, 4}) {
        human.level.set(level);
        human.power.set(0);
        EXPECT_EQ(player.sees(tr(5934)), level == 3);  // Click to buy strength
    }
}

/// The upper bar of more than twelve functions turns its pages by a swipe beyond 160 px, across a page or from a
/// button, in a loop, and not by a shorter one; no swipe opens a function.
TEST(PhoneHud, TheUpperBarsPagesTurnBySwipes) {
    Player player = enterGame("android");
    // These twenty functions alone would fill two pages of twelve. The role's other upper
    // functions bring the third page that is asserted below.
    for (const int function : {ACTIVITY,         COMMERCE_ACTIVITY, ACTIVITY_1111, JEWEL_UNION,     CHALLENGE_GUI_GU,
                               SKYSCRAPER,       EQUIP_ADD_STAR,    ZONE_MAP,      TRADEDISPUTE,    CHUANG_GUAN,
                               PERSONAL_FORTUNE, CEO_BATTLE,        JINGYING_MAP,  SIGN_IN_EACHDAY, GAME_ANNOUNCEMENT,
                               JIA_JI_LING_QUE,  JEWEL_INSET,       MONTH_CARD,    CONSUME_GUIDE,   RECHARGE_ACTIVITY})
        openFunction(player, function);
    unfoldUpperBar(player);
    ViewScrollHolder* pages = swipedPagesOf(player, MainSceneUpButtonUI::ins.get());
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 3);
    const auto page = [&] { return pages->page<Sprite>(pages->currentIndex()); };
    // Gives the centre of the first button on the current page, asked for anew at each swipe
    // because the page changes. With no button there it records a failure and returns the origin,
    // so that the swipes can still end.
    const auto button = [&] {
        for (const Button* shown : player.all<Button>())
            if (page()->contains(shown)) return shown->stageBounds().center();
        ADD_FAILURE() << "no button on page " << pages->currentIndex();
        return Point{};
    };
    // Opening the functions and unfolding the bar may have sent frames. They are dropped here, so
    // that the check at the end speaks of the swipes alone.
    player.sent();
    expectSwipesTurnPages(player, {.name = "the upper bar",
                                   .page = [&] { return pages->currentIndex(); },
                                   .pages = pages->pageCount(),
                                   .threshold = 160,
                                   .ground = [&] { return groundOf(page().get()); },
                                   .control = button});
    EXPECT_THAT(player.sent(), IsEmpty());
}

TEST(Ticker, UrgentNoticesGoFirstAndClosingItLastsFiveMinutes) {
    Player player = enterGame("android");
    // The HUD's own ticker is taken away first, so that its greeting does not run beside the
    // notices of this test.
    PromptInfo::hideSystemMessage();
    const auto ticker = PromptInfo::holder->add(make<SystemNoticeInfo>(), {0, 400});
    std::vector<std::string> order;
    // Notice a is already running when the others come. The priority 1 of d puts it before b and
    // c, which wait with 0, but does not break off a.
    ticker->addInfo("notice a", 0);
    player.waitFrames(1);
    for (const char* text : {"notice b", "notice c"}) ticker->addInfo(text, 0);
    ticker->addInfo("notice d", 1);
    // The loop ends when the four notices have been seen, or at 120,000 ms on the test's clock if
    // one never comes. Each is noted at its first sight, so a notice that stays in view for many
    // frames counts once.
    while (order.size() < 4 && Clock::now() < 120'000) {
        for (const std::string& text : player.texts()) {
            if (text.starts_with("notice") && std::ranges::count(order, text) == 0) order.push_back(text);
        }
        Clock::advanceFrames(20);
    }
    EXPECT_THAT(order, ElementsAre("notice a", "notice d", "notice b", "notice c"));

    // The ticker was added last, so its close button is the last button drawn. A reshow right
    // after the closing must leave it hidden, and 300,000 ms later it comes back without another
    // call.
    player.tap(player.all<Button>().back());
    ticker->reshow();
    EXPECT_FALSE(ticker->visible());
    Clock::jumpTo(Clock::now() + 300'000);
    EXPECT_TRUE(ticker->visible());
}

TEST(HudOnAnotherScreen, AnIpadWindowOfAnotherShapeShowsEveryButtonOfTheHome) {
    Player player("ipad");
    // The size has to be set before launch(), which lays out the stage for it.
    player.deviceSize = Size{960, 540};
    player.launch();
    player.logIn();
    player.wait(1s);
    const Size shown = Stage::instance()->size();
    EXPECT_NEAR(shown.width / shown.height, 960.0 / 540, 0.001) << "drawn without distortion";
    const Rect screen{0, 0, shown.width, shown.height};
    for (const Button* button : player.all<Button>()) {
        const Rect place = button->stageBounds();
        // The second corner is taken one unit inside the far edge, so that a button which ends
        // exactly on the screen's edge counts as shown.
        EXPECT_TRUE(screen.contains(place.topLeft()) && screen.contains(Point{place.right() - 1, place.bottom() - 1}))
            << button->label() << " at " << place.x << ", " << place.y;
    }
}

// A platform with the device size it is played on. The pairs below give several phone shapes, for
// which the ticker's place has to be worked out from the scale.
struct Screen {
    std::string platform;
    Size size;
};

class TickerPlace : public testing::TestWithParam<Screen> {};
INSTANTIATE_TEST_SUITE_P(, TickerPlace,
                         testing::Values(Screen{"android", {640, 960}}, Screen{"android", {720, 1280}},
                                         Screen{"android", {1080, 1920}}, Screen{"iphone", {640, 960}},
                                         Screen{"iphone", {640, 1136}}, Screen{"ipad", {1024, 768}},
                                         Screen{"web", {1000, 600}}));

// Walks up the parents; a node counts as inside itself. A null node gives false, so the result of
// nodeAt can be passed straight in even when nothing lies at the point.
bool inside(const Node* node, const Node* ancestor) {
    for (; node; node = node->parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

/// The HUD's ticker, on the information layer; a face may scroll news of its own, as the arena's does.
const SystemNoticeInfo* hudTicker(const Player& player) {
    // Null means that no ticker stands on that layer. The helpers below take it as nothing to
    // examine and return an empty list.
    for (const SystemNoticeInfo* ticker : player.all<SystemNoticeInfo>()) {
        if (ticker->parent() == PromptInfo::holder.get()) return ticker;
    }
    return nullptr;
}

/// On phones 224 design units down, across the 640-wide canvas in the middle; on tablets at (230, 70).
Point tickerPlace() {
    if (!GameConfig::isPhone()) return {230, 70};
    // The canvas of 640 is scaled and centred: at a width scale of 1 on a stage 720 wide, x is
    // (720 - 640) / 2 = 40, and on one 640 wide it is 0.
    return {(StageManager::stageWidth() - 640 * deviceLook().widthScale()) / 2, 224 * deviceLook().heightScale()};
}

// The first node of the type within the ticker, itself included, or null. For Button that is the
// close button, for NineSlice the strip behind the news.
template <class T>
const T* partOf(const Player& player, const SystemNoticeInfo* ticker) {
    for (const T* part : player.all<T>()) {
        if (inside(part, ticker)) return part;
    }
    return nullptr;
}
Rect stripOf(const Player& player, const SystemNoticeInfo* ticker) {
    const NineSlice* strip = partOf<NineSlice>(player, ticker);
    return strip ? strip->stageBounds() : Rect{};
}

/// The buttons and rewards that the running strip lies over, each with a point under the strip and off its close
/// button at which a touch would reach it were the strip not there.
std::vector<std::pair<const Node*, Point>> coveredButtons(const Player& player) {
    // The candidates are the buttons outside the ticker and the rewards. The ticker is hidden
    // while the stage is asked what lies at each point, so the result says what a touch would
    // reach without it; unreachedUnderTheStrip asks the same points again with the ticker in
    // place.
    std::vector<std::pair<const Node*, Point>> covered;
    const SystemNoticeInfo* ticker = hudTicker(player);
    const Button* close = ticker ? partOf<Button>(player, ticker) : nullptr;
    if (!close) return covered;
    const Rect strip = stripOf(player, ticker);
    std::vector<const Node*> controls;
    for (const Button* button : player.all<Button>()) {
        if (!inside(button, ticker)) controls.push_back(button);
    }
    for (const IPrizeButton* reward : player.all<IPrizeButton>()) controls.push_back(reward);
    auto* hidden = const_cast<SystemNoticeInfo*>(ticker);
    hidden->setVisible(false);
    for (const Node* control : controls) {
        const Rect under = control->stageBounds().intersected(strip);
        // Tries points at half the height of the overlap, four units apart, until one hits the
        // control: an overlap from 100 to 110 is tried at 101, 105 and 109. A control covered by
        // something else at each of them is left out, since no touch could reach it anyway.
        for (double x = under.x + 1; !under.empty() && x < under.right(); x += 4) {
            const Point point{x, under.y + under.height / 2};
            if (close->stageBounds().contains(point) || !inside(Stage::instance()->nodeAt(point), control)) continue;
            covered.emplace_back(control, point);
            break;
        }
    }
    // The ticker has to be visible again before the function returns, or the callers would examine
    // a stage without it.
    hidden->setVisible(true);
    return covered;
}

/// The points of the running strip at which the strip itself takes a touch, though neither its close button nor a link
/// lies there.
std::vector<std::string> stripTakesTouches(const Player& player) {
    std::vector<std::string> taken;
    const SystemNoticeInfo* ticker = hudTicker(player);
    const Button* close = ticker ? partOf<Button>(player, ticker) : nullptr;
    if (!close) return taken;
    const Rect strip = stripOf(player, ticker);
    // Samples a grid six units wide, starting one unit inside the strip; a strip 36 high gives the
    // six rows at 1, 7, 13, 19, 25 and 31. A text field that takes touches is a link and may keep
    // them.
    for (double y = strip.y + 1; y < strip.bottom(); y += 6) {
        for (double x = strip.x + 1; x < strip.right(); x += 6) {
            const Node* target = Stage::instance()->nodeAt({x, y});
            const auto* link = dynamic_cast<const TextField*>(target);
            if (inside(target, ticker) && !inside(target, close) && !(link && link->touchable()))
                taken.push_back(fmt::format("{}, {}", x, y));
        }
    }
    return taken;
}

/// The controls under the running strip that a touch there does not reach.
std::vector<std::string> unreachedUnderTheStrip(const Player& player) {
    std::vector<std::string> unreached;
    // The list is also empty when nothing lies under the strip, so a test that needs a covered
    // button has to assert that on its own.
    for (const auto& [control, point] : coveredButtons(player)) {
        if (!inside(Stage::instance()->nodeAt(point), control))
            unreached.push_back(fmt::format("a control at {}, {}", point.x, point.y));
    }
    return unreached;
}

/// Every reward of the HUD waits, or none.
void rewardsWait(bool wait) {
    // The flags go into the models first, because the events that carry no value make the buttons
    // read them there. The recharge reward has its flag in the event itself, and the login pack
    // follows its own state, 2 or -1. Callers give the HUD time before they look at the buttons.
    const int flag = wait ? 1 : 0;
    ActivityModelLocator::edit(ModelWriter())->isPresent = flag;
    PlayerDataLocator::edit(ModelWriter())->commonActivePresent = flag;
    CEOBattleModel::State& contest = CEOBattleModel::edit(ModelWriter());
    contest.canGetBattleReward = contest.canGetKuaFuBattleReward = contest.canGetBattleYGPZReward = flag;
    Battle3v3Model::edit(ModelWriter()).canGetPresent = Battle3v3Model::edit(ModelWriter()).canGetKuaFuPresent = flag;
    using namespace ApplicationCMD;
    for (const BusEvent<>& event : {BOSS_BATTLE_PRESENT_BUTTON, COMMON_ACTIVE_PRESENT, CEO_BATTLE_PRESENT_BUTTON,
                                    CEO_BATTLE_KUA_FU_PRESENT_BUTTON, CEO_BATTLE_YGPZ_PRESENT_BUTTON,
                                    BATTLE_3V3_PRESENT_BUTTON, BATTLE_KUA_FU_3V3_PRESENT_BUTTON})
        NResponder::dispatch(event);
    NResponder::dispatch(ACTIVITY_REWARD_BUTTON_STATE, flag, 0);
    PlayerDataLocator::edit(ModelWriter())->setLoginPackState(wait ? 2 : -1);
}

TEST_P(TickerPlace, TheTickerRunsAtItsPlaceOverTheHomeAndItsWindowsAndLetsTapsThrough) {
    Player player(GetParam().platform);
    player.deviceSize = GetParam().size;
    player.launch();
    player.logIn();
    player.wait(1s);
    const SystemNoticeInfo* ticker = hudTicker(player);
    ASSERT_TRUE(ticker) << "the stand-in greets with a notice";
    // The web tree takes part here as well, while the tests that need a HUD under the ticker skip
    // it.
    EXPECT_EQ(ticker->localToGlobal(), tickerPlace());
    const Point close = GameConfig::isPhone() ? Point{590, 8} : Point{492, 5};
    EXPECT_EQ(partOf<Button>(player, ticker)->position(), close);
    unfoldUpperBar(player);
    EXPECT_THAT(stripTakesTouches(player), IsEmpty()) << "home";
    EXPECT_THAT(unreachedUnderTheStrip(player), IsEmpty()) << "home";
    for (const PanelType window :
         {PanelType::PANEL_COMPANY, PanelType::PANEL_MAIN_QUEST, PanelType::PANEL_SYSTEM_SET}) {
        Doors::open(window);
        player.wait(1s);
        EXPECT_THAT(stripTakesTouches(player), IsEmpty()) << int(window);
        EXPECT_THAT(unreachedUnderTheStrip(player), IsEmpty()) << int(window);
        const auto nodes = player.all<Node>();
        // The index in the order of drawing: the greater one is drawn over the smaller. The nodes
        // are gathered again for each window, as each opening changes the tree.
        const auto depth = [&](const Node* node) { return std::ranges::find(nodes, node) - nodes.begin(); };
        EXPECT_GT(depth(hudTicker(player)), depth(ScreenProbe::panelToRead(window)))
            << "the ticker runs over the windows: " << int(window);
        // The window is closed before the next one opens, so that each is examined over the home
        // and not over the one before.
        PanelManager::getInstance()->closeCurrentPanel();
        player.wait(500ms);
    }
}

TEST_P(TickerPlace, AButtonUnderTheStripStillTakesATap) {
    if (GetParam().platform == "web") GTEST_SKIP() << "the web tree has no HUD";
    Player player(GetParam().platform);
    player.deviceSize = GetParam().size;
    player.launch();
    player.logIn();
    player.wait(1s);
    unfoldUpperBar(player);
    const auto covered = coveredButtons(player);
    ASSERT_FALSE(covered.empty()) << "the strip lies over a button of the home";
    // The rewards follow the plain buttons in the list. The pair refers into `covered`, which
    // therefore has to live to the end of the test.
    const auto& [button, point] = covered.back();  // the topmost
    bool tapped = false;
    // The Sprite serves as the owner of the connection and is held until the check is done.
    // `tapped` can become true only by the click of the covered button itself, not by something
    // else at the point.
    const auto listener = make<Sprite>();
    const_cast<Node*>(button)->on(EventType::Click).connect(listener.get(), [&] { tapped = true; });
    player.tapAt(point);
    EXPECT_TRUE(tapped) << "at " << point.x << ", " << point.y;
}

TEST_P(TickerPlace, EveryRewardUnderTheTickerTakesTouches) {
    if (GetParam().platform == "web") GTEST_SKIP() << "the web tree has no HUD";
    Player player(GetParam().platform);
    player.deviceSize = GetParam().size;
    player.launch();
    player.logIn();
    player.wait(1s);
    rewardsWait(true);
    player.wait(1s);
    ASSERT_GE(player.all<IPrizeButton>().size(), 7u);
    EXPECT_THAT(unreachedUnderTheStrip(player), IsEmpty()) << "the rewards wrap to a second row on the tablet";
    rewardsWait(false);
    player.wait(1s);
    EXPECT_THAT(unreachedUnderTheStrip(player), IsEmpty());
}

/// What a reward's button draws, its pictures and its caption, without the glows that spread around them.
void addBody(const Node& node, std::optional<Rect>& body) {
    // Glows are turned away before the Bitmap test below, because an Effect can be a Bitmap too
    // and would be counted as a picture. A hidden node ends the walk with all that lies beneath
    // it.
    if (!node.visible() || dynamic_cast<const Effect*>(&node)) return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        for (const auto& child : sprite->children()) addBody(*child, body);
        return;
    }
    if (!dynamic_cast<const Bitmap*>(&node) && !dynamic_cast<const TextField*>(&node)) return;  // a hit area
    const Rect part = node.stageBounds();
    // The optional tells "nothing yet" from a real rectangle. Starting from an empty one at 0, 0
    // could stretch the body to the corner of the stage.
    if (!part.empty()) body = body ? body->united(part) : part;
}
Rect bodyOf(const IPrizeButton& reward) {
    std::optional<Rect> body;
    addBody(reward, body);
    return body.value_or(Rect{});
}

// Every reward of the HUD waits at once, each in sight. The phone's recharge reward stands in the slot of the
// cross-server contest's and covers it; every other reward has a place of its own, clear of the others.
TEST_P(Hud, EveryWaitingRewardIsInSightAndOnlyThePhonesSharedSlotHoldsTwo) {
    rewardsWait(true);
    player.wait(1s);
    const auto rewards = player.all<IPrizeButton>();  // in the order of drawing
    ASSERT_GE(rewards.size(), 7u);
    const Size screen = Stage::instance()->size();
    constexpr double rounding = 0.01;
    std::vector<std::pair<const IPrizeButton*, const IPrizeButton*>> sharing;
    // Each pair is looked at once, with the earlier drawn reward first. So in `sharing` the first
    // of a pair lies beneath and the second on top.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const Rect one = bodyOf(*rewards[i]);
        EXPECT_TRUE(one.x > -rounding && one.y > -rounding && one.right() < screen.width + rounding &&
                    one.bottom() < screen.height + rounding)
            << "a reward from " << one.x << ", " << one.y << " to " << one.right() << ", " << one.bottom()
            << " leaves the screen";
        for (std::size_t j = i + 1; j < rewards.size(); ++j) {
            const Rect other = bodyOf(*rewards[j]);
            if (!one.intersects(other)) continue;
            sharing.emplace_back(rewards[i], rewards[j]);
            // Two rewards may overlap only if they stand in the very same slot; a partial overlap
            // has different origins and fails here.
            EXPECT_EQ(rewards[i]->localToGlobal({}), rewards[j]->localToGlobal({}))
                << "rewards at " << one.x << ", " << one.y << " and " << other.x << ", " << other.y << " overlap";
        }
    }
    // The tablet has no GameSceneUI, and its rewards share no slot at all.
    if (!GameSceneUI::ins) {
        EXPECT_THAT(sharing, IsEmpty());
        return;
    }
    ASSERT_EQ(sharing.size(), 1u);
    EXPECT_TRUE(dynamic_cast<const CeoBattleKuaFuPresent*>(sharing[0].first));
    EXPECT_TRUE(dynamic_cast<const RechargeActivityPresent*>(sharing[0].second)) << "the recharge reward on top";
}

/// The largest difference of a colour's channel between two shots of the stage, within a rectangle of it.
int largestChange(const Image& before, const Image& after, Rect area) {
    int largest = 0;
    // The area is widened to whole pixels: rows from 10.4 to 12.2 take in 10, 11 and 12. The
    // caller keeps the area within the image, since there is no check here.
    for (int y = int(area.y); y < int(std::ceil(area.bottom())); ++y) {
        for (int x = int(area.x); x < int(std::ceil(area.right())); ++x) {
            const Pixel one = before.pixel(x, y), other = after.pixel(x, y);
            // Compares the three lowest bytes one by one and leaves the highest out: 0x102030
            // against 0x102050 differs by 0x20, or 32. An area without pixels gives 0.
            for (const int shift : {0, 8, 16})
                largest = std::max(largest, std::abs(int((one >> shift) & 0xFF) - int((other >> shift) & 0xFF)));
        }
    }
    return largest;
}

// The city moves under the waiting rewards, its labels among the rest: each caption lies on a dark plate of its own
// that lets little of the city through, so that it reads whatever lies under it.
TEST_P(Hud, EveryRewardsCaptionReadsOnAnyPartOfTheCity) {
    rewardsWait(true);
    foldUpperBar(player);  // so that the drag moves the city
    // With no time left to wait, the online gift comes due at once and its caption joins the
    // others.
    player.receive(gc::GC_GIFT_NEXT{{.leftTimes = 1, .timeRest = 0}});
    player.wait(1s);
    std::vector<std::pair<const TextField*, Rect>> captions;
    for (IPrizeButton* reward : player.all<IPrizeButton>()) {
        for (Effect* glow : player.all<Effect>()) {
            if (reward->contains(glow)) glow->setVisible(false);  // they sparkle frame by frame
        }
        for (const TextField* caption : player.all<TextField>()) {
            if (reward->contains(caption) && caption->length() > 0)
                captions.emplace_back(caption,
                                      caption->worldMatrix().mapRect(caption->rangeBounds(0, caption->length())));
        }
    }
    ASSERT_GE(captions.size(), 5u);
    const Ref<Image> before = Stage::instance()->screenshot();
    const Size screen = Stage::instance()->size();
    // The shot has one pixel to a stage unit, so the captions' rectangles can be used on the image
    // without scaling.
    ASSERT_EQ(before->rect(), (Rect{0, 0, screen.width, screen.height}));
    const Point middle{StageManager::stageWidth() / 2, StageManager::stageHeight() / 2};
    // The drag moves the city by 260 and 90 while the captions stay. What differs within their
    // letters between the two shots is therefore what shines through the plates, and it may reach
    // 80 of 255.
    player.swipe(middle, middle - Point{260, 90});
    player.wait(1s);
    const Ref<Image> after = Stage::instance()->screenshot();
    constexpr int throughThePlate = 80;  // of 255
    for (const auto& [caption, letters] : captions) {
        EXPECT_LE(largestChange(*before, *after, letters.intersected(before->rect())), throughThePlate)
            << caption->text() << " at " << letters.x << ", " << letters.y;
    }
}

/// The bubbles that bob over the city's sites, beneath the HUD.
std::vector<PopUpDownEffect*> cityBubbles(const Player& player) {
    std::vector<PopUpDownEffect*> bubbles = player.all<PopUpDownEffect>();
    const auto lots = player.all<CityLot>();
    // The HUD uses the same effect, for instance as the mark of a full bag. Bubbles outside a city
    // lot are dropped, so that those marks are not taken for the city's.
    std::erase_if(bubbles, [&](const PopUpDownEffect* bubble) {
        return std::ranges::none_of(lots, [&](const CityLot* lot) { return lot->contains(bubble); });
    });
    return bubbles;
}

/// The largest picture of a reward's button, which it stands on.
Rect pictureOf(const IPrizeButton& reward, const Player& player) {
    // Starts from an empty rectangle, so the first picture with an area wins and a larger one
    // replaces it. Glows are passed over, as they spread beyond the button.
    Rect largest;
    for (const Bitmap* picture : player.all<Bitmap>()) {
        const Rect box = picture->stageBounds();
        if (reward.contains(picture) && !dynamic_cast<const Effect*>(picture) &&
            box.width * box.height > largest.width * largest.height)
            largest = box;
    }
    return largest;
}

// The city's bubbles bob beneath the waiting rewards as it is dragged about. Where one lies under a reward's button,
// within the round of its picture, the button hides it: the screen there is the same with the bubble or without it.
// And a touch there has the button as its target.
TEST_P(Hud, ATapOnARewardOverACityBubbleReachesTheReward) {
    rewardsWait(true);
    foldUpperBar(player);  // open, it lies over the middle of the city, which a drag there would not move
    player.wait(1s);
    const Point middle{StageManager::stageWidth() / 2, StageManager::stageHeight() / 2};
    int under = 0;
    // The drags add up, since the city is not put back between them. The first is no drag at all
    // and takes the city as it stands.
    for (const Point drag : {Point{}, Point{-260, -90}, Point{150, 60}}) {
        if (drag != Point{}) player.swipe(middle, middle + drag);
        player.wait(1s);
        for (IPrizeButton* reward : player.all<IPrizeButton>()) {
            const Rect picture = pictureOf(*reward, player);
            const Point centre = picture.center();
            // The round has 0.4 of the shorter side as its radius, 40 for a picture of 100 by 100.
            // That stays clear of the corners and the rim, where a picture may be transparent and
            // the city rightly shows.
            const double ground = std::min(picture.width, picture.height) * 0.4;
            for (PopUpDownEffect* bubble : cityBubbles(player)) {
                // The points of the round of the bubble's picture that lie within the round of the reward's.
                const Rect own = bubble->stageBounds();
                const double bubbleRound = std::min(own.width, own.height) * 0.4;
                const auto within = [](Point at, Point middle, double radius) {
                    return std::hypot(at.x - middle.x, at.y - middle.y) <= radius;
                };
                std::vector<Point> met;
                for (double y = own.y; y < own.bottom(); y += 3) {
                    for (double x = own.x; x < own.right(); x += 3) {
                        if (within({x, y}, centre, ground) && within({x, y}, own.center(), bubbleRound))
                            met.push_back({x, y});
                    }
                }
                if (met.empty()) continue;
                ++under;
                // The iterator may be the end, but the message that reads it is built only when
                // the expectation fails, and then it points at a real point.
                const auto missed = std::ranges::find_if(
                    met, [&](Point at) { return !reward->contains(Stage::instance()->nodeAt(at)); });
                EXPECT_EQ(missed, met.end()) << "a bubble takes the touch at " << missed->x << ", " << missed->y
                                             << " on the reward at " << picture.x << ", " << picture.y;
                // No time passes between the two shots, so the bubble is their only difference and
                // a change of even 1 means that it shows through. It is made visible again for the
                // next reward.
                const Ref<Image> over = Stage::instance()->screenshot();
                bubble->setVisible(false);
                const Ref<Image> without = Stage::instance()->screenshot();
                bubble->setVisible(true);
                const auto seen = std::ranges::find_if(met, [&](Point at) {
                    return largestChange(*over, *without, {at.x, at.y, 1, 1}) > 0;
                });
                EXPECT_EQ(seen, met.end()) << "a bubble shows through at " << seen->x << ", " << seen->y
                                           << " the reward at " << picture.x << ", " << picture.y;
            }
        }
    }
    // Guards the loops above, which would pass without a single check if no bubble met a reward.
    EXPECT_GT(under, 0) << "no bubble passed under a reward";
}

/// Whether a sparkle of the glow's frame lies over a pixel of the box on the stage.
bool sparklesIn(const Effect& glow, const Rect& box) {
    const Image* frame = glow.image();
    if (!frame) return false;
    for (double y = std::floor(box.y); y < box.bottom(); ++y) {
        for (double x = std::floor(box.x); x < box.right(); ++x) {
            // Each stage pixel is asked at its middle and mapped back into the glow's frame, so
            // scale and turning are taken into account: a box from 10.3 starts at pixel 10 and is
            // sampled at 10.5. Alpha up to 40 counts as no sparkle.
            const Point at = glow.globalToLocal({x + 0.5, y + 0.5});
            if (frame->rect().contains(at) && frame->alphaAt(int(at.x), int(at.y)) > 40) return true;
        }
    }
    return false;
}

// A reward's glow sparkles around its button, frame after frame: the caption of a waiting reward, on its plate, lies
// over every sparkle of the rewards' glows that meets its letters.
TEST_P(Hud, NoRewardsSparkleLiesOverTheLettersOfACaption) {
    rewardsWait(true);
    player.receive(gc::GC_GIFT_NEXT{{.leftTimes = 1, .timeRest = 0}});
    player.wait(1s);
    int met = 0;
    // Twelve looks, 100 ms apart, see the glows at different frames of their motion. Nodes and
    // rewards are gathered anew each time, so the order of drawing is that of the moment.
    for (int frame = 0; frame < 12; ++frame) {
        player.wait(100ms);
        const auto nodes = player.all<Node>();
        const auto depth = [&](const Node* node) { return std::ranges::find(nodes, node) - nodes.begin(); };
        const auto rewards = player.all<IPrizeButton>();
        const auto rewardOf = [&](const Node* node) -> const IPrizeButton* {
            const auto found =
                std::ranges::find_if(rewards, [&](const IPrizeButton* one) { return one->contains(node); });
            return found == rewards.end() ? nullptr : *found;
        };
        // The reward that shares another's slot covers it whole, its glow and all.
        const auto covers = [](const IPrizeButton* over, const IPrizeButton* under) {
            return over != under && over->localToGlobal({}) == under->localToGlobal({});
        };
        for (const TextField* caption : player.all<TextField>()) {
            const IPrizeButton* owner = rewardOf(caption);
            if (!owner || caption->length() == 0) continue;
            const Rect letters = caption->worldMatrix().mapRect(caption->rangeBounds(0, caption->length()));
            for (const Effect* glow : player.all<Effect>()) {
                const IPrizeButton* glowing = rewardOf(glow);
                // The boxes are compared first, because the search pixel by pixel is much dearer
                // and most glows are nowhere near a given caption. A reward that lies whole over
                // the caption's owner may sparkle there.
                if (!glowing || covers(glowing, owner) || !glow->stageBounds().intersects(letters) ||
                    !sparklesIn(*glow, letters))
                    continue;
                ++met;
                EXPECT_LT(depth(glow), depth(caption))
                    << caption->text() << " at " << letters.x << ", " << letters.y << " in frame " << frame;
            }
        }
    }
    EXPECT_GT(met, 0) << "the glows reach the captions";
}

// The phone's upper bar opens over the middle of the city, and its panel reaches into the columns of the rewards and
// the queue's button at the screen's edges: each waiting reward shows whether it is open or folded, and lies over the
// panel where they meet.
TEST_P(Hud, TheWaitingRewardsShowOverTheOpenUpperBarAndAsItFolds) {
    if (!GameSceneUI::ins) GTEST_SKIP() << "the tablet's upper list is always open, beside the rewards";
    rewardsWait(true);
    player.receive(gc::GC_GIFT_NEXT{{.leftTimes = 1, .timeRest = 0}});
    player.wait(1s);
    const std::size_t waiting = player.all<IPrizeButton>().size();
    ASSERT_GE(waiting, 7u);
    ASSERT_TRUE(MainSceneUpButtonUI::ins->shown());
    const ScaleBitmap* panel = nullptr;
    for (const ScaleBitmap* picture : player.all<ScaleBitmap>()) {
        // The last ScaleBitmap within the bar is kept, which is the one drawn latest.
        if (MainSceneUpButtonUI::ins->contains(picture)) panel = picture;
    }
    ASSERT_NE(panel, nullptr);
    const auto nodes = player.all<Node>();
    const auto depth = [&](const Node* node) { return std::ranges::find(nodes, node) - nodes.begin(); };
    EXPECT_EQ(player.all<IPrizeButton>().size(), waiting);
    int met = 0;
    for (const IPrizeButton* reward : player.all<IPrizeButton>()) {
        // The visible body is measured, not the node's bounds, so a glow that reaches over the
        // panel does not count as a meeting.
        if (!bodyOf(*reward).intersects(panel->stageBounds())) continue;
        ++met;
        EXPECT_GT(depth(reward), depth(panel))
            << "a reward at " << reward->stageBounds().x << ", " << reward->stageBounds().y;
    }
    EXPECT_GT(met, 0) << "the panel reaches into the columns";
    EXPECT_TRUE(GameSceneUI::ins->queueButton->shown());
    EXPECT_GT(depth(GameSceneUI::ins->queueButton.get()), depth(panel)) << "the queue's button";

    player.tap(GameSceneUI::ins->companyJingYing);
    EXPECT_FALSE(MainSceneUpButtonUI::ins->shown());
    // Folding the bar must neither hide a reward nor add one: the number is compared with the one
    // taken before.
    EXPECT_EQ(player.all<IPrizeButton>().size(), waiting);
    EXPECT_TRUE(GameSceneUI::ins->queueButton->shown());
}

// The tablet's upper grid puts its cells 65 apart: a reward's glow stays in its cell, off the pictures of the buttons
// beside it, the calendar of the login pack among them.
TEST(TabletHud, ARewardsGlowLiesOverNoOtherButton) {
    Player player = enterGame("ipad");
    rewardsWait(true);
    player.wait(1s);
    std::vector<std::pair<const Node*, Rect>> glows, pictures;
    // Sorts the direct parts of each visible cell into glows and pictures, with the Effect test
    // first as an Effect may also pass for a Bitmap. The cell is kept as the owner, so that a glow
    // over its own picture is allowed.
    for (const auto& cell : WebMainSceneUpButtonList::ins->children()) {
        const auto* button = dynamic_cast<const Sprite*>(cell.get());
        if (!button || !button->visible()) continue;
        for (const auto& part : button->children()) {
            if (!part->visible()) continue;
            if (dynamic_cast<const Effect*>(part)) {
                glows.emplace_back(button, part->stageBounds());
            } else if (dynamic_cast<const Bitmap*>(part)) {
                pictures.emplace_back(button, part->stageBounds());
            }
        }
    }
    ASSERT_GE(glows.size(), 5u);
    for (const auto& [owner, glow] : glows) {
        for (const auto& [other, picture] : pictures) {
            EXPECT_TRUE(owner == other || !glow.intersects(picture))
                << "a glow at " << glow.x << ", " << glow.y << " lies over a picture at " << picture.x << ", "
                << picture.y;
        }
    }
}

// The stand-in's second role of the account with two opens the events and the climbing modes in place of the
// first role's upper functions; under the ticker they too take touches.
TEST_P(TickerPlace, TheSecondRolesEventsAndClimbingButtonsUnderTheTickerTakeTouches) {
    if (GetParam().platform == "web") GTEST_SKIP() << "the web tree has no HUD";
    Player player(GetParam().platform);
    player.deviceSize = GetParam().size;
    player.launch();
    player.logIn(LoginScript::merged);
    // This account has two roles, so the login stops at the choice. The name and then the start
    // button have to be tapped before the world is reached.
    player.tap("Blake");
    player.tap(player.named("start"));
    player.wait(3s);
    ASSERT_TRUE(player.inGameWorld());
    for (const int function :
         {ACTIVITY, COMMERCE_ACTIVITY, ACTIVITY_1111, JEWEL_UNION, CHALLENGE_GUI_GU, SKYSCRAPER, EQUIP_ADD_STAR}) {
        EXPECT_NE(functionButton(function), nullptr) << function;
    }
    EXPECT_EQ(functionButton(MISSION_MAP), nullptr) << "the first role's functions stay with it";
    unfoldUpperBar(player);
    EXPECT_THAT(unreachedUnderTheStrip(player), IsEmpty());
}

// The patron's role plays the rewards of recharging and the traveller's the maps, the dice and the contest, in the
// place of the first role's upper functions; under the ticker they take touches as well.
TEST_P(TickerPlace, ThePatronsAndTheTravellersButtonsUnderTheTickerTakeTouches) {
    if (GetParam().platform == "web") GTEST_SKIP() << "the web tree has no HUD";
    const std::pair<std::string, std::vector<int>> accounts[] = {
        {LoginScript::patron,
         {FIRST_RECHARGE, MONTH_CARD, CONSUME_GUIDE, RECHARGE_ACTIVITY, DAILY_RECHARGE}},  // the mail: tablet only
        {LoginScript::traveller, {ZONE_MAP, TRADEDISPUTE, CHUANG_GUAN, PERSONAL_FORTUNE, CEO_BATTLE, KUA_FU_BATTLE}},
    };
    for (const auto& [account, functions] : accounts) {
        // A new Player for each account, so that nothing the first role opened stands on the
        // second one's bar.
        Player player(GetParam().platform);
        player.deviceSize = GetParam().size;
        player.launch();
        player.logIn(account);
        player.wait(3s);
        ASSERT_TRUE(player.inGameWorld()) << account;
        for (const int function : functions) EXPECT_NE(functionButton(function), nullptr) << account << function;
        EXPECT_EQ(functionButton(MISSION_MAP), nullptr) << account;
        unfoldUpperBar(player);
        EXPECT_THAT(unreachedUnderTheStrip(player), IsEmpty()) << account;
    }
}

// The ticker runs over every face as over the home, and takes no touch of its controls.
TEST_P(TickerPlace, TheRunningTickerStaysOverEveryOtherFace) {
    Player player(GetParam().platform);
    player.deviceSize = GetParam().size;
    player.launch();
    player.logIn();
    player.wait(1s);
    FaceManager* faces = FaceManager::getInstance();
    const FaceType home = faces->currentShowFaceType();
    ASSERT_TRUE(hudTicker(player));
    for (const FaceType face : faces->registeredFaces()) {
        if (face == home) continue;
        { Doors::open(face, Opening::asHeld(Opening::Move::SlideOn)); }
        // A notice is put in again for each face, as the earlier one may have run to its end by
        // then.
        PromptInfo::showSystemMessage("news over another face");
        player.wait(1s);
        EXPECT_TRUE(hudTicker(player)) << int(face);
        EXPECT_THAT(stripTakesTouches(player), IsEmpty()) << int(face);
        EXPECT_THAT(unreachedUnderTheStrip(player), IsEmpty()) << int(face);
        // Each face is left for the home before the next opens, so that they do not pile up and
        // each is examined alone.
        Doors::back(home, Opening::Move::SlideBack);
        player.wait(1s);
    }
}

class Gallery : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(Hud, Gallery, bothTreesAndLanguages);

TEST_P(Gallery, Hud) {
    // The parameter is a tuple of tree and language, which std::apply spreads over the arguments
    // of enterGame.
    Player player = std::apply(enterGame, GetParam());
    NResponder::dispatch(ApplicationCMD::MAIN_UI_SECRETARY_BODY_CHANGE, 101, Long());
    NResponder::dispatch(ApplicationCMD::CURRENT_QUEST_FINISH_NUM_CHANGE, 1);
    NResponder::dispatch(ApplicationCMD::JING_JI_CHANG_NUM_CHANGE, 3);
    BagModelLocator::edit(ModelWriter())->isBagFull = true;
    NResponder::dispatch(ApplicationCMD::BAGFULLFLAG);
    player.receive(gc::GC_SHOW_GIFT_NUM{2});
    player.receive(smallMessages(5));
    player.wait(4s);
    galleryShot(player.shotName("hud-status"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    player.tap(player.all<CompanyImage>().at(0));
    galleryShot(player.shotName("hud-company-tip"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    // The tip is closed so that it does not lie over the home in the shots that follow.
    TipsPanel::getInstance()->hide();

    rewardsWait(true);
    foldUpperBar(player);
    player.wait(1s);
    galleryShot(player.shotName("hud-rewards"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    if (GameSceneUI::ins) {
        unfoldUpperBar(player);
        galleryShot(player.shotName("hud-rewards-upper-bar"));
        EXPECT_THAT(player.clippedTexts(), IsEmpty());
        foldUpperBar(player);
    }
    // The city's labels pass under the rewards' captions.
    player.receive(gc::GC_GIFT_NEXT{{.leftTimes = 1, .timeRest = 0}});
    const Point middle{StageManager::stageWidth() / 2, StageManager::stageHeight() / 2};
    player.swipe(middle, middle - Point{260, 90});
    player.wait(1s);
    galleryShot(player.shotName("hud-rewards-dragged"));
    // Drags the city back by the same way, so that the later shots show it where it was.
    player.swipe(middle - Point{260, 90}, middle);
    rewardsWait(false);

    // The functions get the numbers 40 to 43 in turn. The wait after each lets one arrival finish
    // before the next comes.
    int number = 40;
    for (const int id : {CEO_BATTLE, KUA_FU_BATTLE, WEN_JUAN_DIAO_CHA, RECHARGE_ACTIVITY}) {
        player.receive(gc::GC_OPEN_CLOSED_FUNC{openedFunction(id, number++)});
        player.wait(2s);
    }
    player.receive(gc::GC_ADD_OPENED_FUNC{
        openedFunction(RIDE, 20, player.server().text("Your first car has come!", "您的座驾到了！"))});
    confirmNewFunction(player);
    galleryShot(player.shotName("hud-new-function"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

// The fullest upper bars of the stand-in's roles, and the operator's page that the regular's opens.
TEST_P(Gallery, TheTravellersAndTheRegularsUpperBars) {
    const auto& [platform, language] = GetParam();
    for (const std::string& account : {LoginScript::traveller, LoginScript::regular}) {
        Player player(platform, language);
        player.launch();
        player.logIn(account);
        player.wait(3s);
        unfoldUpperBar(player);
        galleryShot(player.shotName("hud-" + account));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << account;
        // Only the regular's role goes on to the operator's page; the traveller is done after its
        // bar.
        if (account != LoginScript::regular) continue;
        tapFunction(player, YUN_YING_ACTIVE);
        player.wait(2s);
        galleryShot(player.shotName("hud-event-page"));
    }
}

}  // namespace
