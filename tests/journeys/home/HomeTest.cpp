/*
 * Checks the home face, the city map with its sites, bubbles, sparkle, traffic and gold counter,
 * by playing it against a scripted server. Mayor logs a player in and lets the city settle; tests
 * then tap or swipe, or push server messages in, and compare the requests sent and what the view
 * holds. Reading sent() also empties it, so a test drains it before the step it measures. Most
 * tests run once per platform tree, while the web's, the pictures' and the galleries' tests have
 * setups of their own.
 */
#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/MoneyItem.h"
#include "components/PopUpDownEffect.h"
#include "components/TapBar.h"
#include "model/CompanyModelLocator.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "net/message/s2c/CompanyGCMessage.h"
#include "platform/text/TextField.h"
#include "resource/Effect.h"
#include "resource/SoundManager.h"
#include "resource/figures/Passanger.h"
#include "shell/CDManager.h"
#include "shell/GameConfig.h"
#include "shell/ReflectUtil.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "standin/scripts/CompanyScript.h"
#include "standin/scripts/CoolDownScript.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/ChatManager.h"
#include "view/common/links/Doors.h"
#include "view/common/prompts/PromptPanel.h"
#include "view/company/SubCompanyIncomeInfo.h"
#include "view/company/SubCompanyInfo.h"
#include "view/home/CityPictures.h"
#include "view/home/CompanyItem.h"
#include "view/home/FlyUpEffect.h"
#include "view/home/SubCompanyItem.h"
#include "view/home/SubCompanyMapFace.h"
#include "view/home/SubcompanyMap.h"
#include "view/home/TakeGoldEffect.h"
#include "view/hud/functions/FunctionBar.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A player whose city is fully built.
struct Mayor : Player {
    explicit Mayor(const std::string& platform, Language language = Language::English, std::optional<Size> screen = {})
        : Player(platform, language) {
        // The size has to be in place before launch(), since the screen is laid out from there on.
        // The closing sent() throws away the login's requests, so that a test's first reading
        // holds what the test itself caused.
        deviceSize = screen;
        launch();
        logIn();
        // The web is led to the city explicitly; the other platforms reach it by logging in.
        if (GameConfig::isWeb()) Doors::home();
        wait(2s);
        sent();
    }

    // Looked up afresh at each call, so after a new login it yields the new city. It needs a city
    // on view, as it takes the first one without a check.
    SubcompanyMapBase& map() const { return *all<SubcompanyMapBase>().at(0); }
    SubCompanyItem& site(int position) const { return *map().site(position); }
    TakeGoldEffect* sparkle() const { return map().building()->takeGoldEffect; }
    // The effect may be null or may stand there without children; both count as no sparkle.
    bool seesSparkle() const { return sparkle() && sparkle()->numChildren() > 0; }
    bool seesCoin() const { return !all<FlyUpEffect>().empty() && all<FlyUpEffect>()[0]->numChildren() > 0; }
    CompanyScript& company() const { return *server().script<CompanyScript>(); }
    // Starts the cool-down at the server and lets two frames pass, so that the client has taken
    // the message in before the caller looks.
    void startCoolDown(int kind, int milliseconds) {
        server().script<CoolDownScript>()->start(kind, milliseconds);
        waitFrames(2);
    }
    /// Brings a site to the middle of the screen, clear of the HUD.
    SubCompanyItem& lookAt(int position) {
        const Point middle{StageManager::stageWidth() / 2, StageManager::stageHeight() / 2};
        // Shifts the map by the gap between the screen's middle and the site's own point (115, 0).
        // With the middle at (320, 480) and that point at (500, 300) on the stage, the map moves
        // by (-180, 180). The position is set directly, not dragged, so it sends no touch to the
        // city.
        map().setPosition(map().position() + middle - site(position).localToGlobal({115, 0}));
        return site(position);
    }
};

// An empty face: with nothing of its own in it, whatever a test sees after leaving home comes from
// the home.
struct OtherFace final : BaseFace {
    void initFace() override {}
};

void showFace(FaceType key) { Doors::open(key, {.move = Opening::Move::JumpOn}); }
void leaveHome() {
    // The empty face is registered under the key before the key is opened, so that it is the one
    // that comes up.
    FaceManager::getInstance()->registerFace<OtherFace>(FaceType::FACE_COMPANY);
    showFace(FaceType::FACE_COMPANY);
}

// The parameter is the platform's name, which each test hands to Mayor.
class Home : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(, Home, bothTrees);

TEST_P(Home, CollectingFliesACoinToTheGoldCounter) {
    Mayor player(GetParam());
    // Gold that comes in by itself changes the counter but must fly no coin; that belongs to
    // collecting.
    player.server().add(&SamplePlayer::gold, 5);
    player.waitFrames(2);
    EXPECT_FALSE(player.seesCoin());

    player.tap(player.sparkle());
    EXPECT_EQ(player.sent(), frames({{2004, ""}}));
    EXPECT_TRUE(player.seesCoin());
    EXPECT_FALSE(player.seesSparkle());

    // True when some text directly inside a MoneyItem has its first character in pure green. The
    // cast is null for other parents, which ends the test before the format is read.
    const auto counterIsGreen = [&] {
        return std::ranges::any_of(player.all<TextField>(), [](TextField* field) {
            return cast<MoneyItem>(field->parent()) && field->formatAt(0).color == 0x00FF00;
        });
    };
    // Starts as true so that a loop that never runs fails the test. Each round overwrites it, and
    // a round begins only while the coin is still seen, so it ends with the counter's state in the
    // coin's last frame. The 48 frames bound the wait, and a coin still flying after them fails
    // too.
    bool greenBeforeLanding = true;
    for (int frame = 0; frame < 48 && player.seesCoin(); ++frame, player.waitFrames(1))
        greenBeforeLanding = counterIsGreen();
    EXPECT_FALSE(player.seesCoin() || greenBeforeLanding);
    EXPECT_TRUE(counterIsGreen());
}

TEST_P(Home, TheCoolDownsTakeTheSparkleAndTheArrowsAwayUntilTheyEnd) {
    Mayor player(GetParam());
    player.startCoolDown(CDType::COMPANY_TAKE_GOLD, 3000);
    // Upgrades may run side by side, so one cool-down need not take the arrow away. The loop fills
    // up to four and stops as soon as site 1 can no longer be upgraded.
    for (int slot = 0; slot < 4 && player.site(1).canUpLevel(); ++slot)
        player.startCoolDown(CDType::SUBCOMPANY_UPDATE, 3000);
    EXPECT_FALSE(player.seesSparkle());
    EXPECT_FALSE(player.site(1).canUpLevel());
    player.wait(5s);
    EXPECT_TRUE(player.seesSparkle());
    EXPECT_TRUE(player.site(1).canUpLevel());

    // After this record the sparkle stays away although the cool-down of one second is over within
    // the three seconds waited: the end of a cool-down does not by itself bring it back.
    player.receive(gc::GC_WITHDRAW_INFO{{0, 10}});
    player.startCoolDown(CDType::COMPANY_TAKE_GOLD, 1000);
    player.wait(3s);
    EXPECT_FALSE(player.seesSparkle());
}

TEST_P(Home, SitesAndBubblesAskForTheirBranch) {
    Mayor player(GetParam());
    // Left unanswered, these requests bring no window up over the next bubble. The busy mask stays
    // instead, which is why the loop waits after each tap.
    for (const int id : {2011, 2015, 2020}) player.server().silence(id);
    player.tap(&player.lookAt(20));
    EXPECT_THAT(player.sent(), IsEmpty());

    NResponder::dispatch(ApplicationCMD::SHOW_UPGRADE_AT_ONCE);
    CompanyModelLocator::edit(ModelWriter())->vipFuncControlDic.YiJianShengJi = true;
    SubCompanyItem& site = player.lookAt(1);
    // The three requests begin with the same eight bytes, 0x65 or 101, which name the branch at
    // site 1. Swapping the sites' branches would show here.
    const std::pair<Node*, Frame> taps[] = {
        {site.upgradeAtOnceBtn, frames({{2020, "00000000 00000065 00000001 00000000"}})[0]},
        {site.upgradeBtn, frames({{2015, "00000000 00000065"}})[0]},
        {site.sendInBtn, frames({{2011, "00000000 00000065"}})[0]}};
    for (const auto& [bubble, request] : taps) {
        player.tap(bubble);
        EXPECT_THAT(player.sent(), ElementsAre(request));
        player.wait(6s);  // the busy mask gives up
    }
}

TEST_P(Home, TheSendInBubbleTurnsTheBranchWindowToItsBranchTabWhenTheRecordComes) {
    Mayor player(GetParam());
    const auto onRevenue = [&] { return player.all<SubCompanyIncomeInfoBase>().size() == 1; };
    player.tap(&player.lookAt(2));
    player.wait(1s);
    // The second tab, counted from zero, of the bar that was added last, the branch window's.
    player.tap(player.all<TapBar>().back()->itemList().at(1));
    ASSERT_TRUE(onRevenue());
    player.tap(ScreenProbe::panel(PanelType::PANEL_SUBCOMPANY)->closeBtn.get());
    // With 2011 silenced, the test itself decides when the record comes and can look at the window
    // before and after it.
    player.server().silence(2011);
    player.sent();

    player.tap(player.lookAt(2).sendInBtn);
    EXPECT_THAT(player.sentIds(), ElementsAre(2011));
    EXPECT_TRUE(onRevenue());
    // Site 2 belongs to the second record, at index 1. The window turns to its branch tab on this
    // message, not on the tap.
    player.receive(gc::GC_BRANCH_INFO{player.company().branches.at(1)});
    EXPECT_FALSE(onRevenue());
    EXPECT_EQ(player.all<SubCompanyInfoBase>().size(), 1U);
}

TEST_P(Home, TheOneTapUpgradeIsConfirmedForTheBranchThatAskedForIt) {
    Mayor player(GetParam());
    NResponder::dispatch(ApplicationCMD::SHOW_UPGRADE_AT_ONCE);
    CompanyModelLocator::edit(ModelWriter())->vipFuncControlDic.YiJianShengJi = true;
    player.server().silence(2020);
    player.tap(player.lookAt(1).upgradeAtOnceBtn);
    player.sent();
    // None of these four values is 101, so the branch in the confirming request below has to come
    // from the bubble that was tapped, not from the answer.
    player.receive(gc::GC_BRANCH_UPGRADE_ONE_KEY_INFO{29, 0, 25, 48000});
    player.tap(player.all<PromptPanel>().at(0)->okButton);
    EXPECT_EQ(player.sent(), frames({{2022, "00000000 00000065 00000001 00000000"}}));
}

TEST_P(Home, TheArrowLeadsThroughThePromptToTheUpgradeAndItsEffect) {
    Mayor player(GetParam());
    // Counts only effects that are direct children of the map. The map may hold others already, so
    // the test compares with the count taken before the upgrade.
    const auto effectsOnTheMap = [&] {
        return std::ranges::count_if(player.all<Effect>(), [&](Effect* one) { return one->parent() == &player.map(); });
    };
    player.tap(player.lookAt(1).upgradeBtn);
    EXPECT_THAT(player.sentIds(), ElementsAre(2015));
    player.wait(1s);
    const auto before = effectsOnTheMap();
    player.tap(player.all<PromptPanel>().at(0)->okButton);
    EXPECT_EQ(player.sent(), frames({{2017, "00000000 00000065"}}));
    // Kept to two frames so that the effect is looked at while it still plays.
    player.waitFrames(2);
    EXPECT_EQ(effectsOnTheMap(), before + 1);
    EXPECT_TRUE(player.sees("Lv.25"));
}

TEST_P(Home, ASiteFollowsItsRecord) {
    Mayor player(GetParam());
    const auto branch = player.company().branches.at(0);
    // The message carries the branch's id and no level; the site still has to go up to 25.
    player.receive(gc::GC_BRANCH_UPGRADE{branch->branchId});
    EXPECT_TRUE(player.sees("Lv.25"));

    branch->isBest = 1;
    // As many employees as the branch can hold. Marked as best and fully staffed, it must offer
    // neither an upgrade nor a place to send anyone.
    branch->employeeIds.resize(std::size_t(branch->maxEmployee));
    player.receive(gc::GC_BRANCH_INFO{branch});
    EXPECT_FALSE(player.sees("Lv.25"));
    EXPECT_FALSE(player.site(1).canUpLevel());
    EXPECT_FALSE(player.site(1).needsEmployee());
    if (GameConfig::isPhone()) {
        // The path is text, so renaming one of its members compiles and fails only when it is
        // evaluated. Site 1 is full now, which makes site 2 the first that needs an employee.
        const PathValue target = ReflectUtil::eval("SubcompanyMap.ins.firstNeedEmployeeSubCompany.sendInBtn");
        EXPECT_EQ(std::get<Ref<Object>>(target).get(), player.site(2).sendInBtn.get());
    }

    // Positions outside the usual range, followed by an id used nowhere above. Nothing is asserted
    // about them: the test passes if the messages are taken without an exception or a crash.
    for (const int wild : {0, 25, -7}) {
        branch->position = wild;
        player.receive(gc::GC_BRANCH_INFO{branch});
        player.receive(gc::GC_BRANCH_UPGRADE{branch->branchId});
    }
    player.receive(gc::GC_BRANCH_UPGRADE{Long(999)});
}

TEST_P(Home, WhatHappensBehindAnotherFaceShowsOnReturn) {
    Mayor player(GetParam());
    // Held by a Ref, so that the item can be read while the other face is on view.
    const Ref<SubCompanyItem> site = &player.site(1);
    leaveHome();
    // Cleared so that the last check proves that the return itself puts the chat back into the
    // home's face.
    ChatManager::getInstance()->chatPanel->container = nullptr;
    const auto branch = player.company().branches.at(0);
    branch->level = 41;
    player.receive(gc::GC_BRANCH_INFO{branch});
    player.receive(gc::GC_BRANCH_UPGRADE{branch->branchId});
    CompanyModelLocator::edit(ModelWriter())->vipFuncControlDic.YiJianShengJi = true;
    // The record with level 41 has arrived, but the hidden site keeps its old data until the home
    // is shown again.
    EXPECT_EQ(site->branchData->level, 24);

    Doors::home(Opening::Move::JumpOn);
    EXPECT_TRUE(player.sees("Lv.41"));
    EXPECT_TRUE(site->upgradeAtOnceBtn->visible());
    EXPECT_FALSE(site->upgradeAtOnceBtn->hitTestNode(site->sendInBtn));
    EXPECT_EQ(ChatManager::getInstance()->chatPanel->container.get(), player.map().parent());
}

TEST_P(Home, ADragStopsAtTheEdgesOfTheCityAndOpensNothing) {
    Mayor player(GetParam());
    const Point middle{StageManager::stageWidth() / 2, StageManager::stageHeight() / 2};
    // Eight swipes ask for 1600 to the right and 800 down, more than the city can give, so the map
    // must rest exactly at its limit.
    for (int i = 0; i < 8; ++i) player.swipe(middle, middle + Point{200, 100});
    EXPECT_EQ(player.map().x(), 0);
    EXPECT_EQ(player.map().y(), GameConfig::isPhone() ? 160 * deviceLook().heightScale() : 0);
    for (int i = 0; i < 12; ++i) player.swipe(middle, middle - Point{200, 100});
    // The city is 2100 wide in its own measure. Its right edge, taken to the stage, must meet the
    // screen's right edge, with a small tolerance for scaled positions.
    EXPECT_NEAR(player.map().localToGlobal({2100, 0}).x, StageManager::stageWidth(), 0.01);
    EXPECT_NEAR(player.map().y(), GameConfig::isPhone() ? 76 * deviceLook().heightScale() : -192, 0.01);
    // The swipes begin and end over the city, so a drag mistaken for a tap on a site would send a
    // request.
    EXPECT_THAT(player.sent(), IsEmpty());
}

TEST_P(Home, ADraggedCityShowsWhatItsTreeShowsWhileTheTrafficAndTheBubblesMove) {
    Mayor player(GetParam());
    player.wait(2s);
    Stage& stage = *Stage::instance();
    const Point middle{StageManager::stageWidth() / 2, StageManager::stageHeight() / 2};
    for (const Point by : {Point{-300, -100}, Point{240, 60}, Point{-120, 40}}) {
        player.swipe(middle, middle + by);
        // Six looks after each drag, each taken after five more frames: the one reported as frame
        // 0 comes five frames after the drag.
        for (int frame = 0; frame < 30; frame += 5) {
            player.waitFrames(5);
            stage.paint();
            const auto screen = stage.screenshot();
            // The reference: the whole tree drawn afresh onto opaque black, with none of the
            // pixels that the stage keeps between frames. A stale or misplaced strip on the screen
            // differs from it.
            const auto plain = make<Image>(screen->width(), screen->height(), false, 0xFF000000);
            plain->draw(stage, stage.view());
            int apart = 0;
            // One index runs over all rows: at a width of 640, index 1285 is column 5 of row 2.
            for (int i = 0; i < screen->width() * screen->height(); ++i) {
                const Pixel shown = screen->pixel(i % screen->width(), i / screen->width());
                const Pixel drawn = plain->pixel(i % screen->width(), i / screen->width());
                // Edges at fractions of a pixel may round one step apart.
                for (const int channel : {0, 8, 16})
                    apart += std::abs(int((shown >> channel) & 0xFF) - int((drawn >> channel) & 0xFF)) > 1;
            }
            EXPECT_EQ(apart, 0) << "after the drag by " << by.x << ", " << by.y << ", frame " << frame;
        }
    }
}

TEST_P(Home, TrafficKeepsGoingEvenAfterALongAbsence) {
    Mayor player(GetParam());
    leaveHome();
    // A minute passes in one jump. Traffic that tried to make up for it would be far along its
    // path, or gone, by the checks below.
    Clock::advance(60000);
    Doors::home(Opening::Move::JumpOn);
    player.wait(1s);
    ASSERT_THAT(player.all<CarEffect>(), SizeIs(4));
    const auto& figures = player.all<CarEffect>()[0]->parent()->children();
    // A figure that is fading in or out has another alpha and is not counted.
    const auto isWalking = [](const auto& figure) { return cast<Passanger>(figure) && figure->alpha() == 1; };
    EXPECT_EQ(std::ranges::count_if(figures, isWalking), 7);
    for (CarEffect* car : player.all<CarEffect>()) {
        // The straight distance from the path's start: one second after the return, each car must
        // be 20 to 40 away, so it has set out anew.
        const double driven = (car->position() - car->orignPath[0]).length();
        EXPECT_TRUE(driven > 20 && driven < 40) << driven;
    }
}

TEST_P(Home, AnotherRoleGetsANewHomeAndTheOldOneIsGone) {
    Mayor player(GetParam());
    // Weak references do not keep their objects alive. If one still holds after the second login,
    // something else still owns a piece of the old home.
    const Weak<SubcompanyMapBase> oldMap = &player.map();
    const Weak<Sprite> oldFace = oldMap->parent();
    const Weak<MoneyItem> oldCounter = player.all<MoneyItem>().at(0);
    std::vector<Weak<CarEffect>> oldCars;
    for (CarEffect* car : player.all<CarEffect>()) oldCars.emplace_back(car);
    ASSERT_THAT(oldCars, SizeIs(4));
    // The role is changed before the connection drops, so that the next login already receives the
    // other player.
    player.server().player.id = Long(2002);
    player.server().player.name = "Blake";
    player.server().dropConnection();
    player.wait(1s);
    player.logIn();
    player.wait(2s);

    ASSERT_TRUE(player.inGameWorld());
    EXPECT_FALSE(oldFace || oldMap || oldCounter);
    EXPECT_FALSE(std::ranges::any_of(oldCars, [](const auto& car) { return bool(car); })) << "the old city's traffic";
    EXPECT_THAT(player.all<CarEffect>(), SizeIs(4));
    EXPECT_TRUE(player.sees("Blake"));
    EXPECT_THAT(player.all<SubCompanyMapFaceBase>(), SizeIs(1));
    // Drains the second login's requests, so that the sparkle's tap is measured alone.
    player.sent();
    player.tap(player.sparkle());
    EXPECT_EQ(player.sent(), frames({{2004, ""}}));
    EXPECT_TRUE(player.seesCoin());
}

TEST(WebHome, WorksWithoutAHudAndItsBackButtonStopsTheTraffic) {
    Mayor player("web");
    // On the web both are null, so code of the city that reaches for the chat or the cool-down
    // queue has to cope without them.
    EXPECT_FALSE(ChatManager::getInstance()->chatPanel || CDManager::cdQueneModule);
    EXPECT_TRUE(player.site(1).canUpLevel());
    EXPECT_TRUE(player.seesSparkle());
    player.tap(player.all<BaseFace>().at(0)->backBtn.get());
    EXPECT_THAT(player.all<CarEffect>(), IsEmpty());
    // Another face comes up first, so that the return shows the home anew and its four cars start
    // again.
    leaveHome();
    Doors::home(Opening::Move::JumpOn);
    EXPECT_THAT(player.all<CarEffect>(), SizeIs(4));
}

/// The web's page around the game holds its buttons: the game draws no bar, whatever functions the server opens.
TEST(WebHome, DrawsNoFunctionButtonWhateverTheServerOpens) {
    Mayor player("web");
    using namespace MainFuncButtonType;
    for (const int function : {GAME_ANNOUNCEMENT, CONSUME_GUIDE, RECHARGE_ACTIVITY, FIRST_RECHARGE}) {
        openFunction(player, function);
    }
    // No bar presents them: they are open at once, and none waits.
    const PlayerDataLocator* functions = PlayerDataLocator::getInstance();
    std::vector<int> opened;
    for (const auto& [number, function] : functions->hasOpenMainButton()) opened.push_back(function->id);
    // A superset, because the login itself opens functions too: JINGJICHANG, BUZHEN and
    // MISSION_MAP are not in the loop above.
    EXPECT_THAT(opened, testing::IsSupersetOf({GAME_ANNOUNCEMENT, JINGJICHANG, BUZHEN, MISSION_MAP, CONSUME_GUIDE,
                                               RECHARGE_ACTIVITY, FIRST_RECHARGE}));
    EXPECT_EQ(functions->getAddMainButtonLen(), 0);
    EXPECT_THAT(player.all<FunctionBar>(), IsEmpty());
}

TEST(WebHome, TheBackButtonStandsAtTheLowerLeft) {
    Mayor player("web");
    const Rect back = player.all<BaseFace>().at(0)->backBtn->stageBounds();
    const double width = StageManager::stageWidth(), height = StageManager::stageHeight();
    // Within a twentieth of the screen: at 1000 by 600, the left edge lies below 50 and the bottom
    // edge between 570 and 600.
    EXPECT_LT(back.x, width / 20);
    EXPECT_GT(back.bottom(), height - height / 20);
    EXPECT_LE(back.bottom(), height);
    galleryShot(player.shotName("home-city"));
}

TEST(CityPictures, TheCompanyBuildingGrowsAtLevels4And7And10) {
    // Both sides of each step are tried, and -1 falls to the first building. The first entry
    // spells out std::pair because the braces after it take their type from it.
    for (const auto& [level, id] :
         {std::pair(-1, "201"), {3, "201"}, {4, "202"}, {6, "202"}, {7, "203"}, {9, "203"}, {10, "204"}})
        EXPECT_THAT(GetCompanyBuildingPath::getPath(level), testing::HasSubstr(id));
}

struct Phone {
    std::string platform;
    Size screen;
    // The map's expected x when the city opens. It depends on the platform as well as the screen:
    // 640 by 960 gives -670 on one and -379 on the other.
    int mapX;
};
class PhoneGallery : public testing::TestWithParam<Phone> {};
INSTANTIATE_TEST_SUITE_P(, PhoneGallery,
                         testing::Values(Phone{"iphone", {640, 960}, -670}, Phone{"iphone", {640, 1136}, -688},
                                         Phone{"android", {640, 960}, -379}, Phone{"android", {720, 1280}, -641},
                                         Phone{"android", {1080, 1920}, -962}),
                         [](const auto& test) {
                             // Names such as iphone960. GoogleTest needs them unique, so two rows
                             // with the same platform and height would clash.
                             return fmt::format("{}{}", test.param.platform, test.param.screen.height);
                         });

TEST_P(PhoneGallery, TheCityOpensAtTheCompany) {
    const auto& [platform, screen, mapX] = GetParam();
    Mayor player(platform, Language::English, screen);
    EXPECT_EQ(player.map().x(), mapX);
    galleryShot(player.shotName(fmt::format("home-{}x{}", screen.width, screen.height)));
}

class HomeGallery : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, HomeGallery, bothTreesAndLanguages);

TEST_P(HomeGallery, City) {
    Mayor player(std::get<0>(GetParam()), std::get<1>(GetParam()));
    player.wait(5s);
    galleryShot(player.shotName("home-city"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    // Dragged, the city moves its kept pixels under the traffic.
    const Point middle{StageManager::stageWidth() / 2, StageManager::stageHeight() / 2};
    player.swipe(middle, middle - Point{300, 100});
    player.wait(1s);
    galleryShot(player.shotName("home-dragged"));
    // The reverse of the drag above, so the beginner's picture is taken from about where the city
    // opened.
    player.swipe(middle - Point{300, 100}, middle);
    player.wait(1s);

    // The player's level and the company's are separate values, so both go down to 1 before the
    // company's record is sent. The branch list comes last, after the settings that the picture is
    // to show.
    player.server().set(&SamplePlayer::level, 1);
    player.company().company->level = 1;
    player.receive(gc::GC_COMPANY_INFO{player.company().company});
    CompanyModelLocator::edit(ModelWriter())->vipFuncControlDic.YiJianShengJi = true;
    SoundManager::isOpenMapColor = 1;
    player.receive(gc::GC_BRANCH_INFO_LIST{player.company().branches});
    player.wait(1s);
    galleryShot(player.shotName("home-beginner"));
}

}  // namespace
