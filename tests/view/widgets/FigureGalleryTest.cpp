/*
 * Paints sheets of game figures and effects, fetched from a server the fixture owns, and takes a
 * picture of each sheet for two platform values. A test calls beginSheet() first and then fills
 * the cells: soldier() and skill() fetch and parse a resource, and play() freezes an effect on a
 * figure. One counter hands out the cells row by row, so the order of calls decides where a figure
 * lands. UnitManager, updated by the figuresDue signal, is handed the walkers and runners.
 */
#include <fmt/format.h>

#include "WidgetBench.h"
#include "components/ShockStarBar.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/FrameStopEffect.h"
#include "resource/PathProxy.h"
#include "resource/figures/Passanger.h"
#include "resource/figures/RolePngResource.h"
#include "resource/figures/Runner.h"
#include "resource/figures/SkillEffectPngResource.h"
#include "resource/loading/MiniQueueLoader.h"
#include "resource/popups/InfoMovie.h"
#include "resource/tables/RoleTables.h"
#include "shell/Tree.h"
#include "standin/StandInServer.h"

namespace {

using namespace ActionType;
namespace Skills = SkillEffectPngResource;

constexpr Color ground = 0x6F8A86, anchorInk = 0x40504E;

/// Shows the painted sheets as the stand-in server serves them, each on a cell with a dot at its anchor.
class FigureGallery : public WidgetBench, public testing::WithParamInterface<std::string_view> {
protected:
    // The members declared below are initialised before this body runs, so server_ and clock can
    // be used here. The platform has to be set before a test body starts, since isPhone() chooses
    // tables, cell sizes and effect names there.
    FigureGallery() {
        GameConfig::platform = GetParam();
        GameConfig::clientVersion = "1.2.0";
        ResourceRequest::resourcePrefix = server_->resourceUrl();
        GameHelper::getInstance()->figuresDue.connect(clock, &UnitManager::update);
        clock->shownScene = {this, [] { return UnitManager::Scene::CompanyMap; }};
    }

    /// The anchor lies in the middle of a cell, that share of the way down.
    void beginSheet(int columns, int rows, Size cellSize, double anchor) {
        // Must run before cell(), which works from these values. With 8 columns, cells of 200 x
        // 310 and an anchor of 0.85, the first anchor lies at (100, 263.5).
        columns_ = columns;
        cellSize_ = cellSize;
        anchor_ = anchor;
        stage->setScreenSize({columns * cellSize.width, rows * cellSize.height});
        stage->graphics().beginFill(ground).drawRect(0, 0, stage->size().width, stage->size().height);
    }
    Ref<Sprite> cell() {
        // The declarators are evaluated in order, so column reads cells_ before row increments it.
        // With 8 columns the tenth call finds 9 and gets column 1, row 1.
        const int column = cells_ % columns_, row = cells_++ / columns_;
        const auto cell = show(make<Sprite>(), {(column + 0.5) * cellSize_.width, (row + anchor_) * cellSize_.height});
        cell->graphics().beginFill(anchorInk).drawRect(-2, -2, 4, 4);
        return cell;
    }
    // The platform in the name keeps the two runs from sharing a picture.
    void shoot(const std::string& name) { galleryShot(fmt::format("figures-{}-{}", name, GetParam())); }

    MiniQueueLoader::Content fetch(const std::string& path, bool bytes = true) {
        MiniQueueLoader::Content content;
        const auto loader = make<MiniQueueLoader>();
        // The callback writes into the local content, so the load has to finish within the two
        // frames waited below. Callers that pass false for bytes take the picture instead.
        loader->startQueue({{.url = path, .requireBytes = bytes}},
                           {.onItemComplete = {this, [&](const auto&, const auto& loaded) { content = loaded; }}});
        driver.waitFrames(2);
        return content;
    }
    Ref<Sprite> soldier(int model, int action = STAND, int frame = 0) {
        // The sheet's key is the model followed by the action. It has to be parsed, and a frame
        // has to pass, before update() is asked for the image of that pair.
        const std::string sheet = fmt::format("{}{}", model, action);
        RolePngResource::parsePngData(fetch(PathProxy::getBattleRolePath(sheet)).bytes, sheet);
        driver.waitFrames(1);
        const auto figure = cell();
        const auto picture = figure->add(make<Bitmap>());
        RolePngResource::update(model, picture, frame, action);
        EXPECT_TRUE(picture->image()) << sheet;
        return figure;
    }
    // Reads the model's entry from the table of the current platform. Callers subtract it from a y
    // offset to go up from the anchor, as y grows downwards.
    static double top(int model) {
        return (GameConfig::isPhone() ? RoleDataConfig::getRoleData
                                      : WebRoleDataConfig::getRoleData)(std::to_string(model))
            ->top;
    }
    Ref<FrameList> skill(const std::string& key) {
        const bool buff = key.starts_with("Buff");
        // Only the path drops the prefix: "Buff15" is fetched as "15" but parsed and looked up as
        // "Buff15", so buff 1 and skill 1 keep separate entries.
        Skills::parsePngData(
            fetch(buff ? PathProxy::getBuffEffectPath(key.substr(4)) : PathProxy::getSkillEffectPath(key)).bytes, key);
        driver.waitFrames(1);
        return Skills::getEffect(key);
    }
    /// Freezes the effect halfway.
    static void play(Sprite* figure, const Ref<FrameList>& frames, int direction = 1, double y = 0) {
        const auto effect = make<FrameStopEffect>(figure);
        effect->setSource(frames);
        effect->setDirection(direction);
        effect->setOffsetPostion(0, y);
        // Integer division: 9 frames stop at 4. The frames must be loaded by now, as their count
        // is read here.
        effect->stopAtFrame(frames->size() / 2);
        effect->show();
    }
    static Size soldierCell() { return GameConfig::isPhone() ? Size{200, 310} : Size{140, 230}; }

    UnitManager* const clock = UnitManager::getInstance();

private:
    // Owned by the fixture, so it serves for the whole test. The framework builds a new fixture
    // per test, which also starts the cell count at 0 again.
    Ref<StandInServer> server_ = make<StandInServer>();
    int columns_ = 1, cells_ = 0;
    Size cellSize_;
    double anchor_ = 0;
};

// The eighteen names fill the 6 x 3 cells exactly; one more would land below the sheet.
TEST_P(FigureGallery, CommonEffects) {
    beginSheet(6, 3, {280, 280}, 0.55);
    const bool phone = GameConfig::isPhone();
    for (const std::string name :
         {"taskEffect", "EquipUpgradeEffect", "battleResultWinEffect", "battleResultLoseEffect", "battleWinEffectPre",
          "lihua", "guideArrowEffect", "guideNewFunctionEffect", "missionBossEffect", "loginBirdEffect",
          "webLoadWaiting", "webShakeEffect", "ceoBattleGuanjunEffect", "webChuangShiShanDian",
          phone ? "phonetakeGoldEffect" : "takeGoldEffect", phone ? "phonebattleVsEffect" : "battleVsEffect",
          phone ? "phonefightBtnEffect" : "fightBtnEffect", phone ? "phoneMainButtonEffect" : "mainButtonEffect"}) {
        CommonEffectPngResource::loadEffectResource(name);
        driver.waitFrames(2);
        play(cell(), CommonEffectPngResource::getEffect(name));
    }
    driver.wait(1s);
    shoot("effects");
}

// Eight standing soldiers, eight attacking ones and sixteen with an effect from dress() fill the 8
// x 4 cells.
TEST_P(FigureGallery, Soldiers) {
    beginSheet(8, 4, soldierCell(), 0.85);
    for (const int model : {1010, 1011, 1020, 1021, 1211, 2010, 3010, 3011}) soldier(model);
    for (const auto& [model, frame] :
         {std::pair{1010, 5}, {1011, 5}, {1020, 6}, {1021, 5}, {1211, 4}, {1211, 7}, {2010, 5}, {3011, 5}})
        play(soldier(model, ATTACK, frame), skill("2"), model % 2 ? -1 : 1);
    int model = 1030;
    const auto dress = [&](const std::string& key, double y) {
        play(soldier(model), skill(key), model % 2 ? -1 : 1, y);
        // Swaps 1030 and 1031, so the effects alternate in direction. A top(model) in the caller's
        // argument is evaluated before this line runs and thus belongs to the soldier about to be
        // drawn.
        model ^= 1;
    };
    for (const char* key : {"1", "101", "103", "105", "107", "114", "301"}) dress(key, 0);
    // With a top of 120 the offset would be -50, which is 50 pixels above the anchor.
    dress("102", 70 - top(model));
    for (const char* key : {"Buff0", "Buff2", "Buff3"}) dress(key, 0);
    dress("Buff1", -10 - top(model));
    for (const char* key : {"Buff4", "Buff5", "Buff9", "Buff15"}) dress(key, 25 - top(model));
    driver.wait(1s);
    shoot("soldiers");
}

// The 24 cells go, in order, to eight soldiers, the star bars, the street, a gap, five runners and
// eight rides. Adding a figure means adjusting the rows as well.
TEST_P(FigureGallery, PopUpsStarsWalkersAndRides) {
    beginSheet(8, 3, {200, soldierCell().height}, 0.85);
    std::vector<Ref<Sprite>> figures;
    for (int i = 0; i < 8; ++i) figures.push_back(soldier(1040));

    for (int count = 1; count <= 3; ++count) {
        // The bars stand in the ninth cell, which the bare cell() after the loop uses up. They
        // start at x 30 and take 3 * 50 pixels, within the cell's width of 200.
        const auto bar = show(make<ShockStarBar>(3, 50), {30, soldierCell().height + count * 50});
        driver.waitFrames(2);
        bar->showStar(count);
    }
    cell();
    const auto street = cell();
    street->setScale(2);
    for (int look = 0; look < 6; ++look) {
        const auto walker = make<Passanger>(street);
        const Point start{look * 14.0, 0};
        // Look 3 starts at (42, 0) and heads for (942, 900) with models 1040 and 1041; even looks
        // go straight down.
        walker->start({start, start + Point{look % 2 ? 900.0 : 0.0, 900}}, {1010 + look * 10, 1011 + look * 10});
        walker->gotoAndPlay(RUN);
        clock->addPassanger(walker);
    }
    // Leaves room for the street: at scale 2 the last walker starts 140 pixels right of the
    // anchor, beyond the 100 that remain in its own cell.
    cell();
    for (const auto& [action, way] :
         {std::pair{STAND, Point{9, 9}}, {RUN, {9, 9}}, {RUN, {-9, 9}}, {RUN, {9, -9}}, {HAPPY, {9, 9}}}) {
        const auto runner = make<Runner>(cell());
        runner->start({{way.x, way.y}}, Runner::models);
        runner->gotoAndPlay(action, {}, 9);
        clock->addTuituRunner(runner);
    }

    const auto& offsets = GameConfig::isPhone() ? RoleDataConfig::rideOffsetDic() : WebRoleDataConfig::rideOffsetDic();
    for (const std::string id : {"rideDefaultIcon1", "rideDefaultIcon2", "1_1", "2_2", "3_1", "6_1", "11_2", "16_1"}) {
        const auto parked = cell();
        parked->setScale(0.7);
        const Ref<Image> car =
            id.starts_with("ride") ? Ref<Image>(picture(id)) : fetch(PathProxy::getRidePath(id), false).picture;
        // The offset has to put the middle of the picture's bottom edge on the anchor: (-60, -80)
        // demands a picture of 120 x 80.
        EXPECT_EQ(car->rect().size(), (Size{-2 * offsets.at(id).x, -offsets.at(id).y})) << id;
        parked->add(make<Bitmap>(car), offsets.at(id));
    }
    driver.wait(1s);

    const double head = 20 - top(1040);
    // The pop-ups start after the long wait, so the picture catches them 420 ms into their run.
    InfoMovie::showNumberInfo(figures[0], -12345, 2, 0, head, 10);
    InfoMovie::showNumberInfo(figures[1], 67890, 2, 0, head, 10);
    InfoMovie::showSkillName(figures[2], "Buyout", -50, head + 60);
    // Figures 0 to 2 are taken, so the five flags go to 3 to 7.
    std::size_t next = 3;
    for (const char* flag : {"baoji", "gedang", "shanbi", "fanji", "shibai"})
        InfoMovie::showActionFlag(figures[next++], flag, 2, 0, head + 40, 10);
    driver.wait(420ms);
    shoot("popups");
}

INSTANTIATE_TEST_SUITE_P(Trees, FigureGallery, testing::Values(GameType::ANDROID, GameType::IPAD));

}  // namespace
