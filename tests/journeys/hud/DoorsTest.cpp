#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/HuHangModelLocator.h"
#include "model/ModelWriter.h"
#include "net/MessageType.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/contest/CEOBattleRigistrationPanel.h"
#include "view/contracts/CompanyScreens.h"
#include "view/contracts/ContestScreens.h"
#include "view/contracts/IBagPanel.h"
#include "view/contracts/IMallPanel.h"
#include "view/contracts/IShanghunPanel.h"
#include "view/contracts/StaffScreens.h"
#include "view/contracts/ZoneMapScreens.h"
#include "view/hud/functions/FunctionTable.h"

// A screen has one door, which the HUD's button and the links reach alike: they lead to the same screen, and differ
// only in what each way asks of the door.

namespace {

using namespace MainFuncButtonType;

/// Where a way in led: the face on view, the window on top, whether the busy mask came up at once, and the requests
/// that the ways in send (the tutorial's, the secretaries', the formation's and the contest's); the screens' own
/// requests as they open are left out.
struct Led {
    FaceType face;
    PanelType window;
    bool masked;
    std::vector<int> requests;
    bool operator==(const Led&) const = default;
};

void PrintTo(const Led& led, std::ostream* out) {
    *out << "face " << int(led.face) << ", window " << int(led.window) << (led.masked ? ", masked" : "")
         << ", requests";
    for (const int id : led.requests) *out << " " << id;
}

int guideRequest() {
    return GameConfig::isPhone() ? MessageType::CG_GUIDE_NEW_GET_SHOW_GUIDE : MessageType::CG_GET_SHOW_GUIDE;
}

bool watched(int request) {
    using namespace MessageType;
    return request == guideRequest() || request == CG_HERITAGE_BUTTON || request == CG_SHOW_ARRAY_PANEL ||
           request == CG_CLICK_CEOWAR_BTN || request == CG_OPEN_HUNT || request == CG_ENTER_ESCORT_SCENE;
}

class Doors : public testing::TestWithParam<std::string> {
protected:
    /// From the company's map, with nothing open.
    Led after(const std::function<void()>& way) {
        PanelManager::getInstance()->closeForTheClient();
        MaskLoading::closeAllShow();
        if (faces()->currentShowFaceType() != home) ::Doors::back(home);
        player.wait(1s);
        player.sent();
        way();
        const bool masked = MaskLoading::inShowing();
        player.wait(1s);
        std::vector<int> requests;
        for (const Frame& frame : player.sent()) {
            if (watched(frame.id)) requests.push_back(frame.id);
        }
        return {faces()->currentShowFaceType(), PanelManager::getInstance()->currentShowPanelType(), masked, requests};
    }
    Led tapped(int function) {
        return after([&] { tapFunction(player, function); });
    }
    /// The button's row, without the bar's tutorial check: what the door does before the screen has come in.
    Led pressed(Bar bar, int function) {
        return after([&] { findFunction(bar, function)->tap(); });
    }
    Led linked(const std::string& code) {
        return after([&] { LinkManager::link(code); });
    }

    static FaceManager* faces() { return FaceManager::getInstance(); }
    static constexpr FaceType home = FaceType::FACE_SubCompanyMap;

    Player player = [] {
        Player entered = enterGame(GetParam());
        for (const int function : {SHANGHUN, BUZHEN, SECRETARY, SECRETARY_HIRE, BAG, EQUIP_UPGRADE, EMPLOYEE})
            openFunction(entered, function);
        return entered;
    }();
};
INSTANTIATE_TEST_SUITE_P(, Doors, bothTrees);

// The phone's souls button covers the face with the busy mask until the souls come; their link does not. The
// tablet's window has no mask either way.
TEST_P(Doors, TheSoulsButtonAloneMasksThePhonesFace) {
    const Led button = pressed(Bar::Lower, SHANGHUN), link = linked("42");
    EXPECT_EQ(button.masked, GameConfig::isPhone());
    EXPECT_FALSE(link.masked);
    EXPECT_EQ(button.face, link.face);
    EXPECT_EQ(button.window, link.window);
    if (GameConfig::isPhone()) EXPECT_EQ(button.face, FaceType::FACE_SHANGHUN);
    if (!GameConfig::isPhone()) EXPECT_EQ(button.window, PanelType::PANEL_SHANGHUN);
}

// The formation's button asks for its tutorial in both trees; its link only in the tablet's, where both ask for the
// formation first.
TEST_P(Doors, TheFormationsLinkAsksForTheTutorialOnTheTabletAlone) {
    const Led button = tapped(BUZHEN), link = linked("18");
    const bool phone = GameConfig::isPhone();
    const int formation = MessageType::CG_SHOW_ARRAY_PANEL;
    using Ids = std::vector<int>;
    // The phone's face asks for the formation itself as it comes in.
    EXPECT_EQ(button.requests, phone ? Ids({guideRequest(), formation}) : Ids({formation, guideRequest()}));
    EXPECT_EQ(link.requests, phone ? Ids{formation} : Ids({formation, guideRequest()}));
    EXPECT_EQ(button.face, link.face);
    EXPECT_EQ(button.window, link.window);
    if (phone) EXPECT_EQ(button.face, FaceType::FACE_BUZHEN);
    if (!phone) EXPECT_EQ(button.window, PanelType::PANEL_BUZHEN);
}

// The secretaries' list, the bag and its enhance page, by their buttons and by their links: the same window, with
// the requests and the tutorial that each way asks for.
TEST_P(Doors, TheStaffAndTheBagOpenAlikeByButtonAndByLink) {
    const bool phone = GameConfig::isPhone();
    const int heritage = MessageType::CG_HERITAGE_BUTTON;
    const Led secretaries = tapped(SECRETARY);
    EXPECT_EQ(secretaries.window, PanelType::PANEL_SECRETARY);
    EXPECT_EQ(secretaries.requests, (std::vector{heritage, guideRequest()}));
    EXPECT_EQ(linked("16").requests, phone ? std::vector{heritage} : std::vector({guideRequest(), heritage}));
    EXPECT_EQ(linked("51").requests, phone ? std::vector{heritage} : std::vector<int>{})
        << "the tablet's holds its list";

    const Led bag = tapped(BAG), enhance = tapped(EQUIP_UPGRADE);
    EXPECT_EQ(bag.window, PanelType::PANEL_BAG_EQUIP_UPGRADE);
    EXPECT_EQ(bag, linked("6"));
    const Led enhanceLink = linked("17");
    EXPECT_EQ(enhance.window, enhanceLink.window);
    EXPECT_EQ(enhance.requests, enhanceLink.requests);
    EXPECT_EQ(linked("32").requests, std::vector<int>{});

    const Led staff = tapped(EMPLOYEE);
    EXPECT_EQ(staff.window, PanelType::PANEL_EMPLOYEE);
    EXPECT_EQ(staff.requests, std::vector{guideRequest()});
    EXPECT_EQ(linked("36"), (Led{staff.face, staff.window, false, {}}));
}

// The two contest buttons ask the server for one registration, each for its own stage.
TEST_P(Doors, EachContestButtonAsksForItsStage) {
    openFunction(player, CEO_BATTLE);
    openFunction(player, KUA_FU_BATTLE);
    for (const auto& [function, stage] :
         {std::pair{KUA_FU_BATTLE, ContestStage::CrossServer}, std::pair{CEO_BATTLE, ContestStage::Local}}) {
        EXPECT_EQ(tapped(function).requests.at(0), MessageType::CG_CLICK_CEOWAR_BTN);
        EXPECT_EQ(ScreenProbe::panel<CEOBattleRigistrationPanelBase>(ContestDoor::key.panel)->askedFor(), stage);
    }
}

std::string nameOf(ScreenKey key) {
    return key.face != FaceType::NONE ? "face " + std::to_string(int(key.face))
                                      : "window " + std::to_string(int(key.panel));
}

/// Each door, by its key, and the screen that it opens on the phone and on the tablet, written out: a screen that the
/// phone shows as a face and the tablet as a window has its door under the window's key.
struct Opens {
    ScreenKey door, phone, tablet;
};
/// A door whose screen is the same on both trees.
constexpr Opens same(ScreenKey key) { return {key, key, key}; }
const Opens opens[] = {
    same(FaceType::FACE_SubCompanyMap),
    same(FaceType::FACE_MISSION_MAP),
    same(FaceType::FACE_JINGJICHANG),
    same(FaceType::FACE_ZONE_MAP),
    same(FaceType::FACE_HUHANG),
    same(PanelType::PANEL_EMPLOYEE),
    {PanelType::PANEL_SECRETARY_LEARN, FaceType::FACE_SECRETARY_LEARN, PanelType::PANEL_SECRETARY_LEARN},
    same(PanelType::PANEL_BAG_EQUIP_UPGRADE),
    same(PanelType::PANEL_SECRETARY),
    {PanelType::PANEL_BUZHEN, FaceType::FACE_BUZHEN, PanelType::PANEL_BUZHEN},
    {PanelType::PANEL_SHANGHUN, FaceType::FACE_SHANGHUN, PanelType::PANEL_SHANGHUN},
    {PanelType::PANEL_HUNTITEM, FaceType::FACE_HUNTITEM, PanelType::PANEL_HUNTITEM},
    same(PanelType::PANEL_FRIEND),
    {PanelType::PANEL_GEM_EMBED, FaceType::FACE_GEM_EMBED, PanelType::PANEL_GEM_EMBED},
    same(PanelType::PANEL_CEO_BATTLE_RIGISTRATION),
    same(FaceType::FACE_JINGYINGMAP),
    same(PanelType::PANEL_COMPANY),
    same(PanelType::PANEL_SUBCOMPANY),
    {PanelType::PANEL_CHIP, FaceType::FACE_CHIP, PanelType::PANEL_CHIP},
    // The phone's alone: the tablet stays on the company's map.
    {FaceType::FACE_SECRETARY_INFO, FaceType::FACE_SECRETARY_INFO, FaceType::FACE_SubCompanyMap},
    same(PanelType::PANEL_CHARGE),
    same(PanelType::PANEL_SHOP_INFO),
    same(PanelType::PANEL_EXCHANGE_GEM),
    same(PanelType::PANEL_EQUIP_ADD_STAR),
    {PanelType::PANEL_DAILY_RECHARGE, FaceType::FACE_DAILY_RECHARGE, PanelType::PANEL_DAILY_RECHARGE},
    same(PanelType::PANEL_SEND_FLOWER),
    same(PanelType::PANEL_RANK),
    same(PanelType::PANEL_SYSTEM_SET),
    same(PanelType::PANEL_COMMERCE_CHECK_OTHER_COMMERCE_MEMBER),
};

// Every door is registered once, under the key written above, and opens its screen of the running tree: a window over
// the company's map, or a face.
TEST_P(Doors, EachDoorOpensAScreenOfTheRunningTree) {
    std::set<std::string> written, registered;
    for (const Opens& row : opens) written.insert(nameOf(row.door));
    for (const ScreenKey& key : ::Doors::keys()) registered.insert(nameOf(key));
    EXPECT_EQ(registered, written);
    EXPECT_EQ(::Doors::keys().size(), std::size(opens));
    for (const Opens& row : opens) {
        SCOPED_TRACE("the door of the " + nameOf(row.door));
        const Led led = after([&] { ::Doors::open(row.door); });
        const ScreenKey shown = led.window != PanelType::NONE ? ScreenKey(led.window) : ScreenKey(led.face);
        EXPECT_EQ(nameOf(shown), nameOf(GameConfig::isPhone() ? row.phone : row.tablet));
        if (led.window != PanelType::NONE) EXPECT_EQ(led.face, home);
    }
}

/// A way in that another screen, a close button or a handler takes, as the opening that it hands the door, and where
/// it leads in each tree; `guide` stands for the tree's tutorial request.
struct Way {
    const char* name;
    ScreenKey key;
    Opening opening;
    Led phone, tablet;
    /// How a caller that knows the screen's named door opens it with its ways; null to open by the key.
    void (*named)(const Opening& opening) = nullptr;
};

using namespace MessageType;
constexpr int guide = -1;
constexpr FaceType home = FaceType::FACE_SubCompanyMap;
constexpr PanelType none = PanelType::NONE;
const Way ways[] = {
    // The souls' hunt button masks the hunt until it comes; the phone's face asks for it itself, and goes back to it
    // from the exchange and at the server's answer as it asks again.
    {"the souls' hunt button",
     PanelType::PANEL_HUNTITEM,
     {},
     {FaceType::FACE_HUNTITEM, none, true, {CG_OPEN_HUNT}},
     {home, PanelType::PANEL_HUNTITEM, false, {CG_OPEN_HUNT}},
     [](const Opening& opening) { HuntDoor::open(HuntDoor::Way::EnterBusy, opening); }},
    {"the exchange's way back to the hunt",
     PanelType::PANEL_HUNTITEM,
     {.wayBack = Opening::WayBack::AsItWas},
     {FaceType::FACE_HUNTITEM, none, false, {CG_OPEN_HUNT}},
     {home, PanelType::PANEL_HUNTITEM, false, {}},
     [](const Opening& opening) { HuntDoor::open(HuntDoor::Way::Back, opening); }},
    {"the hunt's answer",
     PanelType::PANEL_HUNTITEM,
     {.data = Opening::Data::Held},
     {FaceType::FACE_HUNTITEM, none, false, {CG_OPEN_HUNT}},
     {home, PanelType::PANEL_HUNTITEM, false, {}},
     [](const Opening& opening) { HuntDoor::open(HuntDoor::Way::Answered, opening); }},
    // A screen that leaves for the secretaries' list asks for the heritage; a return to them as they were too.
    {"the bag's way to the secretaries",
     PanelType::PANEL_SECRETARY,
     {},
     {home, PanelType::PANEL_SECRETARY, false, {CG_HERITAGE_BUTTON}},
     {home, PanelType::PANEL_SECRETARY, false, {CG_HERITAGE_BUTTON}},
     [](const Opening& opening) { SecretaryDoor::open(SecretaryDoor::Way::List, opening); }},
    {"the training's close button",
     PanelType::PANEL_SECRETARY,
     {.wayBack = Opening::WayBack::AsItWas},
     {home, PanelType::PANEL_SECRETARY, false, {CG_HERITAGE_BUTTON}},
     {home, PanelType::PANEL_SECRETARY, false, {CG_HERITAGE_BUTTON}},
     [](const Opening& opening) { SecretaryDoor::open(SecretaryDoor::Way::AsItWas, opening); }},
    // The guide's bag asks for the bag's tutorial; the answers that changed the bag only show it.
    {"the spending guide's bag",
     PanelType::PANEL_BAG_EQUIP_UPGRADE,
     {.guide = MainFuncButtonType::BAG},
     {home, PanelType::PANEL_BAG_EQUIP_UPGRADE, false, {guide}},
     {home, PanelType::PANEL_BAG_EQUIP_UPGRADE, false, {guide}},
     [](const Opening& opening) { BagDoor::open(BagDoor::Way::FirstLockedCell, opening); }},
    {"the bag's answer",
     PanelType::PANEL_BAG_EQUIP_UPGRADE,
     {.data = Opening::Data::Held},
     {home, PanelType::PANEL_BAG_EQUIP_UPGRADE, false, {}},
     {home, PanelType::PANEL_BAG_EQUIP_UPGRADE, false, {}},
     [](const Opening& opening) { BagDoor::open(BagDoor::Way::AsItIs, opening); }},
    {"the dismissal's cancel",
     PanelType::PANEL_EMPLOYEE,
     {.wayBack = Opening::WayBack::AsItWas},
     {home, PanelType::PANEL_EMPLOYEE, true, {}},
     {home, PanelType::PANEL_EMPLOYEE, false, {}},
     [](const Opening& opening) { StaffDoor::open(StaffDoor::Way::AsItWas, opening); }},
    {"the spending guide's escort",
     FaceType::FACE_HUHANG,
     {},
     {FaceType::FACE_HUHANG, none, false, {CG_ENTER_ESCORT_SCENE}},
     {FaceType::FACE_HUHANG, none, false, {CG_ENTER_ESCORT_SCENE}}},
    // The phone's details of a secretary ask for the heritage as another screen shows them, not on a way back.
    {"the sheet's way to a secretary's details",
     FaceType::FACE_SECRETARY_INFO,
     {.move = Opening::Move::JumpOn},
     {FaceType::FACE_SECRETARY_INFO, none, false, {CG_HERITAGE_BUTTON}},
     {home, none, false, {CG_HERITAGE_BUTTON}},
     [](const Opening& opening) { SecretaryDetailsDoor::open(SecretaryDetailsDoor::Way::WithHeritage, opening); }},
    {"a way back to a secretary's details",
     FaceType::FACE_SECRETARY_INFO,
     {.wayBack = Opening::WayBack::AsItWas},
     {FaceType::FACE_SECRETARY_INFO, none, false, {}},
     {home, none, false, {}}},
    // The skill book's close goes back to the chips: the tablet's window, or the phone's face.
    {"the skill book's way back to the chips",
     PanelType::PANEL_CHIP,
     {.wayBack = Opening::WayBack::AsItWas},
     {FaceType::FACE_CHIP, none, false, {}},
     {home, PanelType::PANEL_CHIP, false, {}}},
    {"the cool-down's arena",
     FaceType::FACE_JINGJICHANG,
     {},
     {FaceType::FACE_JINGJICHANG, none, false, {}},
     {FaceType::FACE_JINGJICHANG, none, true, {}}},
};

TEST_P(Doors, EveryWayInLeadsThroughTheDoorAsItDidByItself) {
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Led expected = GameConfig::isPhone() ? way.phone : way.tablet;
        std::ranges::replace(expected.requests, guide, guideRequest());
        EXPECT_EQ(after([&] { way.named ? way.named(way.opening) : ::Doors::open(way.key, way.opening); }), expected);
    }
}

// Link 21 masks the phone's hunt until it comes; link 28 leads the phone to the souls and the tablet to the hunt.
TEST_P(Doors, TheHuntsLinksGoThroughItsDoor) {
    const bool phone = GameConfig::isPhone();
    const Led hunt = linked("21"), code28 = linked("28");
    EXPECT_EQ(hunt.masked, phone) << "the tablet's window takes the mask down as it shows";
    EXPECT_FALSE(code28.masked);
    if (phone) EXPECT_EQ(hunt.face, FaceType::FACE_HUNTITEM);
    if (phone) EXPECT_EQ(code28.face, FaceType::FACE_SHANGHUN);
    if (!phone) EXPECT_EQ(hunt, (Led{hunt.face, PanelType::PANEL_HUNTITEM, false, {CG_OPEN_HUNT}}));
    if (!phone) EXPECT_EQ(code28, (Led{hunt.face, PanelType::PANEL_HUNTITEM, false, {CG_OPEN_HUNT}}));
}

// The spending guide's way into the escort used to ask for the lane with the speed-up still set, and the answer did
// not bring the lane up.
TEST_P(Doors, EveryWayIntoTheEscortClearsTheSpeedUp) {
    HuHangModelLocator::edit(ModelWriter())->chooseSpeedUp(HuHangModelLocator::SpeedUp::Played);
    EXPECT_EQ(after([] { ::Doors::open(FaceType::FACE_HUHANG); }).requests, std::vector{CG_ENTER_ESCORT_SCENE});
    EXPECT_FALSE(HuHangModelLocator::getInstance()->isInSpeed());
}

/// The key of a screen that its feature gives no door of its own, neither under the key nor, for a face, under the
/// window that it pairs with: a door given to it later fails the test that takes it as a screen without one.
template <class Key>
Key withoutADoor(Key key) {
    const std::vector<ScreenKey> doors = ::Doors::keys();
    const auto hasDoor = [&](ScreenKey one) { return std::ranges::find(doors, one) != doors.end(); };
    bool own = hasDoor(key);
    if constexpr (std::is_same_v<Key, FaceType>) own = own || hasDoor(Screens::panelOf(key));
    EXPECT_FALSE(own) << "the screen " << int(key) << " has a door of its own";
    return key;
}

/// Where a way led, but for the busy mask of a screen that asks for its own data as it comes, as the world map
/// asks for its cities: no door's.
Led leavingItsOwnMask(Led led) {
    led.masked = false;
    return led;
}

// A screen that its feature gives no door of its own opens through its plain door, which only shows it; the phone's
// face of a pair goes through its window's door.
TEST_P(Doors, AScreenWithoutADoorOfItsOwnOnlyShows) {
    const PanelType signIn = withoutADoor(PanelType::PANEL_SIGN_IN);
    EXPECT_EQ(after([&] { ::Doors::open(signIn); }), (Led{home, signIn, false, {}}));
    const FaceType worldMap = withoutADoor(FaceType::FACE_WORLD_MAP);
    EXPECT_EQ(leavingItsOwnMask(after([&] { ::Doors::open(worldMap); })), (Led{worldMap, PanelType::NONE, false, {}}));
    if (GameConfig::isPhone())
        EXPECT_EQ(after([] { ::Doors::open(FaceType::FACE_BUZHEN); }).face, FaceType::FACE_BUZHEN);
}

// A way that knows its screen by the key alone goes back through the screen's door: the escort's shows it as it was
// and asks for nothing, and so does the formation's face on the phone, through its window's door.
TEST_P(Doors, AWayBackByTheKeyGoesThroughTheDoor) {
    EXPECT_EQ(after([] { ::Doors::back(FaceType::FACE_HUHANG); }),
              (Led{FaceType::FACE_HUHANG, PanelType::NONE, false, {}}));
    EXPECT_EQ(after([] { ::Doors::back(FaceType::FACE_ZONE_MAP, Opening::Move::SlideBack); }).face,
              FaceType::FACE_ZONE_MAP);
    if (GameConfig::isPhone())
        EXPECT_EQ(after([] { ::Doors::back(FaceType::FACE_BUZHEN); }).face, FaceType::FACE_BUZHEN);
    const FaceType worldMap = withoutADoor(FaceType::FACE_WORLD_MAP);
    EXPECT_EQ(leavingItsOwnMask(after([&] { ::Doors::back(worldMap); })), (Led{worldMap, PanelType::NONE, false, {}}))
        << "a face without a door";
}

// A caller that knows a named door only by its key (a picture of every screen, a way back) reaches the door's own
// body at its first way, or at the held one where it asks for nothing: the secretaries' then ask for no heritage.
TEST_P(Doors, ANamedDoorByItsKeyLeadsToItsOwnBody) {
    const Led secretaries = after([] { ::Doors::open(SecretaryDoor::key, Opening::asHeld()); });
    EXPECT_EQ(secretaries, after([] { SecretaryDoor::open(SecretaryDoor::Way::AsHeld, Opening::asHeld()); }));
    EXPECT_EQ(secretaries.requests, std::vector<int>{});
    EXPECT_EQ(after([] { ::Doors::back(SecretaryDoor::key.panel); }).requests, std::vector{CG_HERITAGE_BUTTON});
    EXPECT_EQ(after([] { ::Doors::open(MallDoor::key, Opening::asHeld()); }),
              after([] { MallDoor::open(MallDoor::Way::AsItIs, Opening::asHeld()); }));
}

TEST(DoorRows, ASecondDoorOrButtonIsAFaultOfTheProgram) {
    static constexpr Door door[] = {
        {.key = PanelType::PANEL_SECRETARY, .open = [](const Doorway&, const Opening&) {}},
    };
    EXPECT_THROW(::Doors::add(door), std::logic_error);
    static constexpr FunctionRow button[] = {
        {.bar = Bar::Lower,
         .id = BAG,
         .index = 8,
         .phoneSkin = "a",
         .tabletSkin = "b",
         .traits = 0,
         .open = [](const Opening&) {}},
    };
    EXPECT_THROW(addFunctions(button), std::logic_error);
}

}  // namespace
