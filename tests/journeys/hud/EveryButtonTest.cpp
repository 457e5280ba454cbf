#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "model/GuideModelLocator.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "net/MessageType.h"
#include "net/base/Decoder.h"
#include "net/base/GameSocket.h"
#include "net/message/data/HudData.h"
#include "net/message/data/HumanInfoData.h"
#include "net/message/s2c/AllDecoders.h"
#include "net/message/s2c/GuideGCMessage.h"
#include "net/message/s2c/GuidenewGCMessage.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "standin/scripts/LoginScript.h"
#include "support/game/Hud.h"
#include "view/common/IOSStageHtmlView.h"
#include "view/common/StageHtmlViewManager.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/common/tutorial/GuideManager.h"
#include "view/contracts/IPrizeButton.h"
#include "view/hud/functions/FunctionTable.h"

// Each role of the stand-in plays some functions, prizes and links: together they open every one of them.

namespace {

using testing::IsEmpty;

struct Role {
    std::string account;
    std::string pick;  // the role to choose, for an account with two
};

const Role roles[] = {{"player", ""},
                      {LoginScript::merged, "Blake"},
                      {LoginScript::patron, ""},
                      {LoginScript::traveller, ""},
                      {LoginScript::regular, ""}};

std::string nameOf(const Role& role) { return role.pick.empty() ? role.account : role.pick; }

Player enterAs(const std::string& platform, const Role& role) {
    Player player(platform);
    player.launch();
    player.logIn(role.account);
    if (!role.pick.empty()) {
        player.tap(role.pick);
        player.tap(player.named("start"));
    }
    player.wait(3s);
    if (!player.inGameWorld()) throw std::runtime_error("The login did not reach the game world as " + nameOf(role));
    player.sent();
    return player;
}

/// Whether a screen came up after a tap: another face, a window or a prompt, or a web page.
class Watch {
public:
    explicit Watch(const Player& player) : player_(player), home_(faces()->currentShowFaceType()) {
        PanelManager::getInstance()->opened.connect(owner_, [this] { ++windows_; });
    }
    void reset() { windows_ = 0; }
    bool opened() const {
        return windows_ > 0 || faces()->currentShowFaceType() != home_ || !player_.all<IOSStageHtmlView>().empty();
    }
    /// Closes what the tap opened, as the player's way back would.
    void backHome(Player& player) {
        StageHtmlViewManager::getInstance()->hide();
        PanelManager::getInstance()->closeForTheClient();
        MaskLoading::closeAllShow();
        if (faces()->currentShowFaceType() != home_) Doors::back(home_);
        player.wait(1s);
        reset();
    }

private:
    static FaceManager* faces() { return FaceManager::getInstance(); }

    const Player& player_;
    FaceType home_;
    Ref<Object> owner_ = make<Object>();
    int windows_ = 0;
};

/// The functions that have a button in this tree; the bookmark gift never takes its place on the bar.
std::vector<int> functionsOfThisTree() {
    std::vector<int> functions;
    for (const int id : MainFuncButtonType::known) {
        if (id == MainFuncButtonType::COLLECT_PRIZE) continue;
        if (findFunction(Bar::Upper, id) || findFunction(Bar::Lower, id)) functions.push_back(id);
    }
    return functions;
}

class EveryButton : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(, EveryButton, bothTrees);

TEST_P(EveryButton, EachFunctionOfBothBarsOpensItsScreenForARoleThatHasIt) {
    std::set<int> opened;
    std::vector<std::string> openedNothing;
    for (const Role& role : roles) {
        Player player = enterAs(GetParam(), role);
        Watch watch(player);
        const auto& functions = PlayerDataLocator::getInstance()->hasOpenMainButton();
        for (const auto& [number, function] :
             std::map<int, Ref<const OpenedFuncInfoData>>(functions.begin(), functions.end())) {
            if (!functionButton(function->id)) continue;
            tapFunction(player, function->id);
            player.wait(2s);
            if (watch.opened()) {
                opened.insert(function->id);
            } else {
                openedNothing.push_back(nameOf(role) + ": " + std::to_string(function->id));
            }
            watch.backHome(player);
        }
    }
    EXPECT_THAT(openedNothing, IsEmpty());
    std::vector<int> withoutRole;
    for (const int function : functionsOfThisTree()) {
        if (!opened.contains(function)) withoutRole.push_back(function);
    }
    EXPECT_THAT(withoutRole, IsEmpty()) << "no role of the stand-in has these functions";
}

// A button of a function with a tutorial asks for it once, whether its door is a feature's, a named one, a plain one,
// a face's that comes on in a way of its own or a request whose answer opens the screen.
TEST_P(EveryButton, EachButtonOfAFunctionWithATutorialAsksForItOnce) {
    std::set<int> asked;
    std::vector<std::string> faults;
    for (const Role& role : roles) {
        Player player = enterAs(GetParam(), role);
        Watch watch(player);
        const int guideRequest =
            GameConfig::isPhone() ? MessageType::CG_GUIDE_NEW_GET_SHOW_GUIDE : MessageType::CG_GET_SHOW_GUIDE;
        const auto& functions = PlayerDataLocator::getInstance()->hasOpenMainButton();
        for (const auto& [number, function] :
             std::map<int, Ref<const OpenedFuncInfoData>>(functions.begin(), functions.end())) {
            const int id = function->id;
            const FunctionRow* row =
                findFunction(Bar::Upper, id) ? findFunction(Bar::Upper, id) : findFunction(Bar::Lower, id);
            if (!row || !row->has(FunctionRow::guide) || !functionButton(id)) continue;
            const bool finished = GameConfig::isPhone() ? GuideManager::getInstance()->getHasOpenFunc(id)
                                                        : GuideModelLocator::getInstance()->isGuideFinished(id);
            if (finished) continue;
            player.sent();
            tapFunction(player, id);
            player.wait(2s);
            const std::vector<Frame> sent = player.sent();
            const auto tutorial = frames({{guideRequest, fmt::format("{:08x}", id)}}).front();
            const auto times = std::ranges::count(sent, tutorial);
            if (times != 1) {
                std::string ids;
                for (const Frame& frame : sent) ids += " " + testing::PrintToString(frame);
                faults.push_back(fmt::format("{}: function {} asked {} times:{}", nameOf(role), id, times, ids));
            }
            asked.insert(id);
            watch.backHome(player);
        }
    }
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_TRUE(asked.contains(MainFuncButtonType::TRADEDISPUTE)) << "the trade map's face comes on at once";
}

// Every kind that a decoder reads reaches its handler, in both trees; each tree has a tutorial of its own.
TEST_P(EveryButton, EveryDecodedKindIsBound) {
    Player player = enterGame(GetParam());
    std::set<int> otherTutorial;
    const auto note = [&]<class Message>(const Message& message) { otherTutorial.insert(gc::idOf(message)); };
    if (GameConfig::isPhone()) {
        GuideGCMessage::forEachMessage(note);
    } else {
        GuidenewGCMessage::forEachMessage(note);
    }
    std::vector<std::string_view> unbound;
    AllDecoders::forEachMessage([&]<class Message>(const Message& message) {
        const int id = gc::idOf(message);
        if (!otherTutorial.contains(id) && !GameSocket::getInstance()->handles(id))
            unbound.push_back(MessageType::nameOf(id));
    });
    EXPECT_THAT(unbound, IsEmpty());
}

// A link names its function's screen; some carry what it is about: a stage, an event, a report.
TEST_P(EveryButton, EachLinkCodeOpensItsScreen) {
    const std::map<int, std::string> arguments{{3, "3-1-1"}, {4, "4-1"},   {12, "12-101"},    {13, "13-101"},
                                               {30, "30-1"}, {43, "43-9"}, {10001, "10001-1"}};
    Player player = enterAs(GetParam(), roles[0]);
    Watch watch(player);
    std::vector<int> openedNothing;
    for (const int code : LinkManager::codes()) {
        const auto given = arguments.find(code);
        LinkManager::link(given == arguments.end() ? std::to_string(code) : given->second);
        player.wait(2s);
        if (!watch.opened()) openedNothing.push_back(code);
        watch.backHome(player);
    }
    EXPECT_THAT(openedNothing, IsEmpty());
}

/// The player's gold and diamonds, which a collected reward raises.
std::pair<s32, s32> riches() {
    const HumanInfoData& human = *PlayerDataLocator::edit(ModelWriter())->humanInfo;
    return {human.gold.get(), human.allBond.get()};
}

// A prize button that shows is answered: it hands over its reward, hides or opens its screen. The online gift comes
// due after its wait.
TEST_P(EveryButton, EachPrizeButtonThatShowsIsAnswered) {
    std::vector<std::string> unanswered;
    for (const Role& role : roles) {
        Player player = enterAs(GetParam(), role);
        player.wait(100s);
        Watch watch(player);
        for (IPrizeButton* shown : player.all<IPrizeButton>()) {
            const Ref<IPrizeButton> prize = shown;
            const auto before = riches();
            player.tap(prize.get());
            player.wait(2s);
            if (!watch.opened() && prize->visible() && riches() == before)
                unanswered.push_back(nameOf(role) + ": " + typeid(*shown).name());
            watch.backHome(player);
        }
    }
    EXPECT_THAT(unanswered, IsEmpty());
}

}  // namespace
