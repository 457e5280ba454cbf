#include <algorithm>

#include "components/Button.h"
#include "components/InputText.h"
#include "components/TextRollComponents.h"
#include "net/MessageType.h"
#include "net/message/s2c/DistrictGCMessage.h"
#include "net/message/s2c/SceneGCMessage.h"
#include "platform/ByteArray.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/text/InputField.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/constants/BattleType.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/TutorialEvents.h"
#include "support/ButtonLabels.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "support/game/SwipedPages.h"
#include "utils/FilterUtil.h"
#include "view/battle/BattleResultPanel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/maps/ZoneMap.h"
#include "view/common/maps/ZonePageNav.h"
#include "view/common/menus/OperateManager.h"
#include "view/zonemap/WebWorldMap.h"
#include "view/zonemap/WebWorldMapFace.h"
#include "view/zonemap/WorldMapFace.h"
#include "view/zonemap/WorldMapPointInfoPanel.h"
#include "view/zonemap/ZoneMapFace.h"
#include "view/zonemap/ZonePointInfoPanel.h"

namespace {

using testing::IsEmpty;

FaceType shownFace() { return FaceManager::getInstance()->currentShowFaceType(); }

Frame textFrame(int id, const std::string& text) {
    ByteArray body;
    body.writeString(text);
    return {id, body};
}

/// A point of the drawn city that stands over a name of the tablet's world map, whose place is the city's middle.
Point drawnCity(const WebWorldPoint& point) { return point.nameText()->localToGlobal({0, -30}); }

CityInfoData freeLot(int pos, int bonus) { return {.isSpace = 1, .pos = pos, .incomeRate = bonus}; }
CityInfoData heldLot(int pos, Long holder, std::string name) {
    return {.isSpace = 0, .humanUUId = holder, .humanName = std::move(name), .photo = 2, .pos = pos};
}

class ZoneMap : public testing::TestWithParam<std::string> {
protected:
    ZoneMapFaceBase& face() const { return *ScreenProbe::face<ZoneMapFaceBase>(FaceType::FACE_ZONE_MAP); }
    ZonePointInfoPanelBase& lotPanel() const {
        return *ScreenProbe::panel<ZonePointInfoPanelBase>(PanelType::PANEL_ZONE_POINT);
    }
    void openDistrict() {
        openFunction(player, MainFuncButtonType::ZONE_MAP);
        tapFunction(player, MainFuncButtonType::ZONE_MAP);
        player.wait(600ms);
    }
    void tapLot(int number) {
        player.tap(face().map()->point(number));
        player.wait(300ms);
    }
    bool markedOwn(int number) const { return face().map()->point(number)->ownMarked(); }
    /// The seconds that the window's protection line shows.
    int protectionLeft() const {
        const std::string line = lotPanel().protectionLine()->text();
        const auto colon = line.rfind(':');
        return std::stoi(line.substr(colon - 2, 2)) * 60 + std::stoi(line.substr(colon + 1));
    }

    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, ZoneMap, bothTrees);

TEST_P(ZoneMap, TheHudShowsTheOwnDistrictAndItsArrowsTurnItsPages) {
    player.server().silence(MessageType::CG_SHOW_DISTRICT);
    openDistrict();
    EXPECT_EQ(shownFace(), FaceType::FACE_ZONE_MAP);
    EXPECT_THAT(player.sent(), testing::Contains(frames({{5001, "00000000 00000000"}}).at(0)));
    EXPECT_TRUE(player.sees("Area Map"));
    EXPECT_TRUE(MaskLoading::inShowing());

    const Long own = player.server().player.id;
    player.receive(
        gc::GC_SHOW_DISTRICT{.sceneId = 7,
                             .name = "Old Town District",
                             .page = 2,
                             .pageCount = 3,
                             .lots = {freeLot(3, 25), heldLot(4, own, "Alex"), heldLot(6, Long(u64(77)), "Alex"),
                                      heldLot(1, Long(u64(78)), "Jordan"), freeLot(17, 1), freeLot(0, 1)}});
    EXPECT_FALSE(MaskLoading::inShowing());
    EXPECT_FALSE(player.sees("Area Map"));
    EXPECT_TRUE(player.sees("Old Town District"));
    {  // the title, white and centred alone
        const TextField& title = *face().titleText();
        EXPECT_EQ(title.text(), "Old Town District");
        EXPECT_TRUE(title.filters().empty());
        EXPECT_FALSE(title.formatAt(0).bold);
        EXPECT_EQ(title.formatAt(0).color, 0xFFFFFFu);
        EXPECT_EQ(title.defaultFormat().align, Align::Center);
    }
    EXPECT_TRUE(player.sees("+25%"));
    {  // a free lot's bonus stands in green, and in nothing more
        const auto fields = player.all<TextField>();
        const auto bonus =
            std::find_if(fields.begin(), fields.end(), [](const TextField* field) { return field->text() == "+25%"; });
        ASSERT_NE(bonus, fields.end());
        EXPECT_TRUE((*bonus)->filters().empty());
        EXPECT_FALSE((*bonus)->formatAt(0).bold);
        EXPECT_EQ((*bonus)->formatAt(0).color, 0x33FF00u);
    }
    EXPECT_TRUE(player.sees("Jordan"));
    // The mark follows the holder's id, not the name.
    EXPECT_TRUE(markedOwn(4));
    EXPECT_FALSE(markedOwn(6));
    EXPECT_EQ(face().pageNav()->currentPage(), 2);

    player.tap(face().pageNav()->rightArrow());
    EXPECT_EQ(player.sent(), frames({{5001, "00000007 00000003"}}));
}

TEST_P(ZoneMap, ALotTapOpensItsWindowWhoseButtonsWaitForTheLotsOwnData) {
    openDistrict();
    tapLot(1);  // a lot of another player, whose window comes with two functions
    ASSERT_TRUE(lotPanel().inShow());
    ASSERT_TRUE(lotPanel().button(0)->enable());
    PanelManager::getInstance()->closePanelByType(lotPanel().panelType());
    player.sent();

    player.server().silence(MessageType::CG_SHOW_DISTRICT_CITY);
    tapLot(7);
    EXPECT_EQ(player.sent(), frames({{5003, "00000001 00000001 00000007"}}));
    EXPECT_TRUE(lotPanel().inShow());
    EXPECT_TRUE(player.sees("Area Info"));
    player.wait(6s);  // the mask gives up
    EXPECT_FALSE(MaskLoading::inShowing());
    EXPECT_FALSE(lotPanel().button(0)->enable());
    player.tap(lotPanel().button(0));
    EXPECT_THAT(player.sent(), IsEmpty());

    player.receive(
        gc::GC_SHOW_CITY_DLG{.holderName = "",
                             .logo = "4",
                             .pos = 7,
                             .incomeRate = 20,
                             .functions = {{.title = "Seize", .typeId = 101, .index = 1, .isAvailable = 1}}});
    EXPECT_TRUE(player.sees("Open Vacancy"));
    EXPECT_TRUE(player.sees("One of the promising area in the city. Waiting to be developed!"));
    EXPECT_FALSE(lotPanel().leaveWord()->editable);
    EXPECT_FALSE(lotPanel().button(1)->visible());
    player.tap("Seize");
    EXPECT_EQ(player.sent(), frames({{5005, "00000001 00000001 00000007 0065"}}));
    EXPECT_FALSE(lotPanel().inShow());
}

/// The lot window's bonus and protection lines, and the tablet's cost hint (centred at the bottom), are plain fields
/// in black; none runs out of its box.
TEST_P(ZoneMap, TheLotWindowsLinesStandPlainInBlack) {
    openDistrict();
    tapLot(1);
    ASSERT_TRUE(lotPanel().inShow());
    player.receive(gc::GC_SHOW_CITY_DLG{.holderName = "Jordan", .logo = "4", .pos = 1, .incomeRate = 1234567890});
    player.wait(300ms);
    std::vector<const TextField*> lines{lotPanel().bonusLine(), lotPanel().protectionLine()};
    if (!GameConfig::isPhone()) {
        for (const TextField* field : player.all<TextField>())
            if (field->text() == "Seizing an area costs 5 Strength") lines.push_back(field);
        ASSERT_EQ(lines.size(), 3u) << "the cost hint";
        EXPECT_EQ(lines.back()->defaultFormat().align, Align::Center);
    }
    for (const TextField* field : lines) {
        ASSERT_FALSE(field->text().empty());
        EXPECT_EQ(field->formatAt(0).color, 0x000000u) << field->text();
        EXPECT_FALSE(field->formatAt(0).bold) << field->text();
        EXPECT_FALSE(field->overflows()) << field->text();
    }
}

TEST_P(ZoneMap, TheOwnLotSavesAChangedLeaveWordOnly) {
    openDistrict();
    tapLot(5);
    ASSERT_TRUE(player.sees("Welcome to my corner!"));
    ASSERT_TRUE(lotPanel().leaveWord()->editable);
    player.sent();
    player.tap("Save");
    EXPECT_THAT(player.sent(), IsEmpty());

    player.fill(lotPanel().leaveWord(), "Back soon");
    player.tap("Save");
    EXPECT_EQ(player.sent(), std::vector<Frame>{textFrame(5006, "Back soon")});
    EXPECT_TRUE(lotPanel().inShow());

    // Without a leave word the field offers its own, and a save sends it.
    player.receive(gc::GC_SHOW_CITY_DLG{.holderId = player.server().player.id,
                                        .holderName = "Alex",
                                        .pos = 5,
                                        .functions = {{.title = "Give Up", .typeId = 104, .index = 2, .isAvailable = 1},
                                                      {.title = "Save", .typeId = 301, .index = 1, .isAvailable = 1}}});
    EXPECT_TRUE(player.sees("A lucky area. If you get it, you will have a good business."));
    EXPECT_LT(lotPanel().button(0)->x(), lotPanel().button(1)->x());
    EXPECT_EQ(lotPanel().button(0)->label(), "Save");
    player.tap("Save");
    EXPECT_EQ(player.sent(),
              std::vector<Frame>{textFrame(5006, "A lucky area. If you get it, you will have a good business.")});
}

TEST_P(ZoneMap, ProtectionCountsDownAndThenFreesTheFirstFunction) {
    openDistrict();
    tapLot(4);  // protected for 90.5 s, its attack disabled meanwhile
    EXPECT_TRUE(player.sees("Duration: 01:30"));
    EXPECT_FALSE(lotPanel().button(0)->enable());
    player.wait(1s);
    EXPECT_TRUE(player.sees("Duration: 01:29"));
    player.wait(89s);
    EXPECT_TRUE(player.sees("Duration: 00:00"));
    EXPECT_TRUE(lotPanel().button(0)->enable());

    player.tap(lotPanel().closeBtn.get());
    tapLot(3);
    player.receive(gc::GC_SHOW_CITY_DLG{.holderName = "Riley", .pos = 3, .protectionTime = 0});
    EXPECT_TRUE(player.sees("Duration: 00:00"));
    EXPECT_FALSE(lotPanel().button(0)->visible());  // no function, no button
}

TEST_P(ZoneMap, AClosedWindowsProtectionStopsTickingAndShowsWhereTheTimeBroughtItWhenItOpens) {
    openDistrict();
    tapLot(4);  // protected for 90.5 s
    player.wait(1s);
    ASSERT_TRUE(player.sees("Duration: 01:29"));
    player.tap(lotPanel().closeBtn.get());
    player.wait(10s);
    EXPECT_EQ(lotPanel().protectionLine()->text(), "Duration: 01:29");

    // The window shows its last lot again while the next one is on its way, with the time run on.
    player.server().silence(MessageType::CG_SHOW_DISTRICT_CITY);
    tapLot(3);
    const int left = protectionLeft();
    EXPECT_LE(left, 79);
    EXPECT_GE(left, 75);
    player.wait(1s);
    EXPECT_EQ(protectionLeft(), left - 1);
    PanelManager::getInstance()->closePanelByType(lotPanel().panelType());
    player.wait(100s);
    tapLot(3);
    EXPECT_TRUE(player.sees("Duration: 00:00"));
    player.wait(6s);  // the mask gives up; the buttons would act on the lot shown before
    EXPECT_FALSE(lotPanel().button(0)->enable());

    // A change of role forgets the protection of the lot of the role before.
    player.receive(gc::GC_SHOW_CITY_DLG{.holderName = "Riley", .pos = 3, .protectionTime = 50'000});
    PanelManager::getInstance()->closePanelByType(lotPanel().panelType());
    PanelManager::getInstance()->clearAllPanel();
    tapLot(3);
    player.wait(2s);
    EXPECT_TRUE(player.sees("Duration: 00:00"));
}

TEST_P(ZoneMap, TheLogShowsTwoLinesAndItsNamesOpenThePlayerMenu) {
    openDistrict();
    player.receive(gc::GC_DISTRICT_UPDATE_LOG{{"first line", "second line", "third line"}});
    EXPECT_TRUE(player.sees("first line"));
    EXPECT_TRUE(player.sees("second line"));
    EXPECT_FALSE(player.sees("third line"));
    player.receive(gc::GC_DISTRICT_UPDATE_LOG{{"newest line"}});
    EXPECT_TRUE(player.sees("newest line"));
    EXPECT_TRUE(player.sees("second line"));
    EXPECT_FALSE(player.sees("first line"));
    // White, left-aligned and nothing more: the dark box holds the ink.
    for (const std::string line : {"newest line", "second line"}) {
        const auto fields = player.all<TextField>();
        const auto field =
            std::find_if(fields.begin(), fields.end(), [&](const TextField* shown) { return shown->text() == line; });
        ASSERT_NE(field, fields.end()) << line;
        EXPECT_TRUE((*field)->filters().empty()) << line;
        EXPECT_FALSE((*field)->formatAt(0).bold) << line;
        EXPECT_EQ((*field)->formatAt(0).color, 0xFFFFFFu) << line;
        EXPECT_EQ((*field)->defaultFormat().align, Align::Left) << line;
    }

    player.receive(gc::GC_DISTRICT_UPDATE_LOG{{"<a href='event:20000-7d5-Jo-Anne'><u>Jo-Anne</u></a> seized a lot."}});
    player.tap("Jo-Anne");
    EXPECT_TRUE(player.sees("Info"));
}

TEST_P(ZoneMap, DataOnTheHomeMapBringsTheFaceAndALinkShowsTheDistrictItNames) {
    openDistrict();
    player.tap(face().backBtn.get());
    player.wait(600ms);
    ASSERT_EQ(shownFace(), FaceType::FACE_SubCompanyMap);
    player.sent();
    player.receive(gc::GC_SHOW_DISTRICT{.sceneId = 7, .name = "Old Town District", .page = 2, .pageCount = 3});
    player.wait(300ms);
    EXPECT_EQ(shownFace(), FaceType::FACE_ZONE_MAP);
    EXPECT_TRUE(player.sees("Old Town District"));
    EXPECT_THAT(player.sent(), IsEmpty());

    Doors::home();
    player.wait(300ms);
    player.sent();
    LinkManager::link("3-12-2");
    player.wait(600ms);
    EXPECT_EQ(shownFace(), FaceType::FACE_ZONE_MAP);
    EXPECT_EQ(player.sent(), frames({{5001, "00000000 00000000"}, {5001, "0000000C 00000002"}}));
    EXPECT_EQ(face().sceneId(), 12);
    EXPECT_EQ(face().page(), 2);
}

TEST_P(ZoneMap, DataForAnotherRoleBringsTheFaceThatRoleNeverOpened) {
    openDistrict();
    player.tap(face().backBtn.get());
    player.wait(600ms);
    player.returnAsAnotherRole();
    player.sent();

    player.receive(gc::GC_SHOW_DISTRICT{.sceneId = 4, .name = "Harbour District", .page = 1, .pageCount = 2});
    player.wait(300ms);
    EXPECT_EQ(shownFace(), FaceType::FACE_ZONE_MAP);
    EXPECT_TRUE(player.sees("Harbour District"));
    EXPECT_THAT(player.sentIds(), testing::Not(testing::Contains(5001)));
}

/// The world point window's name and move condition are plain fields in black, not bold, each within its box.
TEST_P(ZoneMap, TheWorldPointsNameAndConditionStandPlainInBlack) {
    openDistrict();
    player.tap(face().worldMapButton.get());
    player.wait(800ms);
    if (GameConfig::isPhone())
        player.tap(player.all<WorldMapFace>().at(0)->mapList().at(0)->point(0));
    else
        player.tap(player.all<WebWorldMapFace>().at(0)->map()->pointArr().at(0));
    player.wait(300ms);
    auto& panel = *ScreenProbe::panel<WorldMapPointInfoPanelBase>(PanelType::PANEL_WORLD_POINT);
    ASSERT_TRUE(panel.inShow());
    for (const TextField* field : {panel.nameLine(), panel.conditionText()}) {
        ASSERT_FALSE(field->text().empty());
        EXPECT_EQ(field->formatAt(0).color, 0x000000u) << field->text();
        EXPECT_FALSE(field->formatAt(0).bold) << field->text();
        EXPECT_FALSE(field->overflows()) << field->text();
    }
}

TEST_P(ZoneMap, TheWorldMapVisitsACityAndLeadsBack) {
    openDistrict();
    player.sent();
    int dataGot = 0;
    const auto listener = make<Sprite>();
    NResponder::add(ApplicationCMD::DATA_GOT, listener.get(), [&] { ++dataGot; });
    player.tap(face().worldMapButton.get());
    player.wait(800ms);
    EXPECT_EQ(shownFace(), FaceType::FACE_WORLD_MAP);
    EXPECT_EQ(player.sentIds(), std::vector<int>{4801});
    EXPECT_EQ(dataGot, 1);

    auto& panel = *ScreenProbe::panel<WorldMapPointInfoPanelBase>(PanelType::PANEL_WORLD_POINT);
    if (GameConfig::isPhone()) {
        auto& world = *player.all<WorldMapFace>().at(0);
        for (const std::string text : {"Garden", "Market", "A city of traders"})
            EXPECT_FALSE(player.sees(text)) << "a row shows its city's picture alone, not " << text;
        player.swipe({500, 500}, {100, 500});
        player.wait(800ms);
        EXPECT_EQ(player.sent(), frames({{4807, "00000002"}}));
        EXPECT_EQ(dataGot, 2);
        // The ids run against the places, so the first row has the smallest id.
        player.tap(world.mapList().at(1)->point(0));
        EXPECT_EQ(player.sent(), frames({{4804, "0000006B"}}));
        player.wait(300ms);
        EXPECT_EQ(panel.showIndex, 1);  // point 7 takes the first logo
    } else {
        auto& world = *player.all<WebWorldMapFace>().at(0);
        const auto points = world.map()->pointArr();
        EXPECT_TRUE(player.sees("Harbour"));
        player.tap("New Area");
        player.wait(300ms);
        EXPECT_EQ(player.sent(), frames({{4807, "00000002"}}));
        EXPECT_EQ(world.currentPage(), 2);
        EXPECT_TRUE(player.sees("Airport"));
        EXPECT_EQ(points.at(1)->index(), 8);
        EXPECT_EQ(points.at(1)->position(), GameConfig::isIpad() ? Point(94, 550) : Point(92, 431));
        player.tap(world.backBtn.get());
        player.wait(300ms);
        EXPECT_EQ(player.sent(), frames({{4807, "00000001"}}));
        EXPECT_EQ(dataGot, 3);
        player.tapAt(drawnCity(*points.at(0)));
        player.wait(300ms);
    }
    ASSERT_TRUE(panel.inShow());
    EXPECT_TRUE(player.sees("Open to every company."));
    player.sent();
    player.tap("Districts");
    EXPECT_EQ(player.sent(), frames({{4806, GameConfig::isPhone() ? "0000000C 0192" : "00000001 0192"}}));
    player.wait(600ms);
    EXPECT_EQ(shownFace(), FaceType::FACE_ZONE_MAP);

    player.tap(face().worldMapButton.get());
    player.wait(800ms);
    player.tap(ScreenProbe::faceToRead(FaceType::FACE_WORLD_MAP)->backBtn.get());
    player.wait(600ms);
    EXPECT_EQ(shownFace(), FaceType::FACE_ZONE_MAP);
}

/// What the tablet's world map paints under a stretch of its cities or their names, as the screen shows it.
struct Ground {
    int water = 0, road = 0, tree = 0, all = 0;
};

void addGround(Ground& ground, Pixel pixel) {
    const int r = int(pixel >> 16 & 0xFF), g = int(pixel >> 8 & 0xFF), b = int(pixel & 0xFF);
    ++ground.all;
    if (b > 190 && b > r + 70) ++ground.water;
    if (r > 95 && r < 150 && std::abs(r - g) < 12 && b - r > 6 && b - r < 30) ++ground.road;
    if (r < 115 && g < 185 && g - r > 45) ++ground.tree;
}

/// From the HUD to the district map, and on by its button to the world map.
void openWorldMap(Player& player) {
    if (GameConfig::isWeb()) {
        LinkManager::link("3");  // the web's page holds the HUD: a district's link in a text
    } else {
        openFunction(player, MainFuncButtonType::ZONE_MAP);
        tapFunction(player, MainFuncButtonType::ZONE_MAP);
    }
    player.wait(600ms);
    player.tap(ScreenProbe::face<ZoneMapFaceBase>(FaceType::FACE_ZONE_MAP)->worldMapButton);
    player.wait(800ms);
}

class TabletWorldMap : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, TabletWorldMap, testing::Values("ipad", "web"));

/// "New Area" reads as its button gives it.
TEST_P(TabletWorldMap, NewAreaReadsAsAButton) {
    openWorldMap(player);
    expectTheButtonsOwnLabel(*player.all<WebWorldMapFace>().at(0)->newAreaButton());
}

/// The cities' names write in the text field's own ink, weight and alignment, each from its label's place; the
/// descriptions, with the drop shadow they are given, in a light ink that the shadow does not blur, centred on the
/// name; each holds its box.
TEST_P(TabletWorldMap, TheCitiesNamesWriteInTheTextsOwnInkAndTheDescriptionsOverTheirShadow) {
    openWorldMap(player);
    const auto points = player.all<WebWorldMapFace>().at(0)->map()->pointArr();
    ASSERT_EQ(points.size(), 6u);
    const auto letters = [](const TextField* text) {
        return text->worldMatrix().mapRect(text->rangeBounds(0, text->length()));
    };
    for (const WebWorldPoint* point : points) {
        struct Case {
            const TextField* text;
            Color ink;
            Align align;
            Filters filters;
        };
        for (const Case& c : {Case{point->nameText(), 0x000000, Align::Left, {}},
                              Case{point->descriptionText(), 0xFFF4C0, Align::Center, {FilterUtil::dropShadow}}}) {
            ASSERT_FALSE(c.text->text().empty());
            EXPECT_EQ(c.text->formatAt(0).color, c.ink) << c.text->text();
            EXPECT_FALSE(c.text->formatAt(0).bold) << c.text->text();
            EXPECT_EQ(c.text->defaultFormat().align, c.align) << c.text->text();
            EXPECT_EQ(c.text->filters(), c.filters) << c.text->text();
            EXPECT_FALSE(c.text->overflows()) << c.text->text();
        }
        EXPECT_NEAR(letters(point->descriptionText()).center().x, letters(point->nameText()).center().x, 1)
            << point->descriptionText()->text() << " on " << point->nameText()->text();
        if (point->index() ==
            1) {  // Harbour, whose label the table puts at (82, 586) on the iPad, (72, 456) on the web
            const Point place = GameConfig::isIpad() ? Point(82, 586) : Point(72, 456);
            EXPECT_NEAR(point->nameText()->stageBounds().x, place.x, 1);
            EXPECT_NEAR(point->nameText()->stageBounds().y, place.y, 1);
        }
    }
}

/// No city of the three maps stands on the river or the road, and neither they nor a tree lie on a city's name.
TEST_P(TabletWorldMap, CitiesAndTheirNamesStandOnOpenGround) {
    openWorldMap(player);
    auto& world = *player.all<WebWorldMapFace>().at(0);
    for (int map = 1; map <= 3; ++map) {
        if (map > 1) {
            player.tap("New Area");
            player.wait(800ms);
        }
        ASSERT_EQ(world.currentPage(), map);
        const auto points = world.map()->pointArr();
        // The cities' shapes are read from their hit pictures, which load after the pictures.
        for (int frame = 0; frame < 200 && std::ranges::any_of(points,
                                                               [](const WebWorldPoint* point) {
                                                                   return point->hits(point->stageBounds().topLeft());
                                                               });
             ++frame)
            player.waitFrames(1);
        std::vector<Rect> cities;
        std::vector<std::vector<Rect>> names;
        for (WebWorldPoint* point : points) {
            cities.push_back(point->stageBounds());
            names.emplace_back();
            for (const TextField* text : {point->nameText(), point->descriptionText()}) {
                const Rect letters = text->rangeBounds(0, text->length());
                const Point from = text->localToGlobal(letters.topLeft()),
                            to = text->localToGlobal({letters.right(), letters.bottom()});
                names.back().push_back({from.x, from.y, to.x - from.x, to.y - from.y});
            }
            point->setVisible(false);
        }
        const Ref<Image> shot = Stage::instance()->screenshot();
        for (WebWorldPoint* point : points) point->setVisible(true);
        const double scale = shot->width() / StageManager::stageWidth();
        const auto pixelAt = [&](double x, double y) {
            return shot->pixel(std::clamp(int(x * scale), 0, shot->width() - 1),
                               std::clamp(int(y * scale), 0, shot->height() - 1));
        };
        for (std::size_t i = 0; i < points.size(); ++i) {
            Ground city, name;
            for (double y = cities[i].y; y < cities[i].bottom(); y += 2) {
                for (double x = cities[i].x; x < cities[i].right(); x += 2) {
                    if (points[i]->hits({x, y})) addGround(city, pixelAt(x, y));
                }
            }
            for (const Rect& text : names[i]) {
                for (double y = text.y; y < text.bottom(); y += 2) {
                    for (double x = text.x; x < text.right(); x += 2) addGround(name, pixelAt(x, y));
                }
            }
            const std::string what = "map " + std::to_string(map) + ", " + points[i]->nameText()->text();
            ASSERT_GT(city.all, 100) << what;
            EXPECT_LE(city.water + city.road, city.all / 100) << what << " stands on the river or the road";
            EXPECT_LE(name.water + name.road + name.tree, name.all / 100)
                << what << "'s name lies on the ground's marks";
        }
    }
}

/// The phone's world map turns its pages by a swipe beyond 186 px across a city, in a loop, and not by a shorter one;
/// each page turned to but the first is asked for, and no swipe visits a city.
TEST(ZoneMapOnThePhone, TheWorldMapTurnsItsPagesBySwipesAcrossItsCities) {
    Player player = enterGame("android");
    openWorldMap(player);
    const WorldMapFace* world = player.all<WorldMapFace>().at(0);
    ViewScrollHolder* pages = swipedPagesOf(player, world);
    ASSERT_TRUE(pages);
    const auto city = [&](int row) { return world->mapList().at(std::size_t(pages->currentIndex()))->point(row); };
    player.sent();
    expectSwipesTurnPages(player, {.name = "the world map",
                                   .page = [&] { return pages->currentIndex(); },
                                   .pages = pages->pageCount(),
                                   .threshold = 186,
                                   .ground = [&] { return groundOf(city(0)); },
                                   .control = [&] { return city(3)->stageBounds().center(); }});
    for (const Frame& frame : player.sent()) EXPECT_EQ(frame.id, 4807) << "only pages are asked for";
}

/// The phone's pages show through a window of 560 × 762, which holds the six rows of 125 and, under them, the page
/// dots whole.
TEST(ZoneMapOnThePhone, TheWorldMapsWindowHoldsItsSixRowsAndTheDotsUnderThem) {
    Player player = enterGame("android");
    openWorldMap(player);
    ViewScrollHolder* pages = player.all<WorldMapFace>().at(0)->pager();
    ASSERT_TRUE(pages->clipRect());
    EXPECT_EQ(*pages->clipRect(), (Rect{0, 0, 560, 762}));
    const Rect rows = player.all<WorldMapFace>().at(0)->mapList().at(0)->localBounds();
    EXPECT_EQ(rows.height, 750);
    constexpr double dotRadius = 4 * 1.3;  // the shown page's dot, grown
    int dots = 0, bars = 0;
    for (const Node* part : std::as_const(*pages).children()) {
        if (!part->visible() || part->localBounds().height >= rows.height) continue;  // the pages
        if (dynamic_cast<const NineSlice*>(part)) {
            ++bars;
            EXPECT_GE(part->y(), rows.bottom()) << "the bar under the rows";
            EXPECT_LE(part->y() + part->height(), 762) << "the bar within the window";
        } else {
            ++dots;  // drawn about its place
            EXPECT_GE(part->y() - dotRadius, rows.bottom() - 0.5) << "a dot under the rows, to the pixel";
            EXPECT_LE(part->y() + dotRadius, 762) << "a dot within the window";
        }
    }
    EXPECT_EQ(bars, 1);
    EXPECT_EQ(dots, 3);
}

TEST_P(ZoneMap, AWorldPageHoldsSixCitiesAndNoPageBeyondTheThird) {
    openDistrict();
    player.tap(face().worldMapButton.get());
    player.wait(800ms);
    const auto listener = make<Sprite>();
    int dataGot = 0;
    NResponder::add(ApplicationCMD::DATA_GOT, listener.get(), [&] { ++dataGot; });
    std::vector<SceneInfoData> cities;
    for (int index = 1; index <= 9; ++index) cities.push_back({.id = 200 + index, .name = "City", .index = index - 7});
    player.receive(gc::GC_SHOW_SCENE_LIST_PAGEING{.cities = cities, .page = 4});
    EXPECT_EQ(dataGot, GameConfig::isPhone() ? 0 : 1);  // the tablet draws another number as the third map
    player.receive(gc::GC_SHOW_SCENE_LIST{.cities = cities});
    EXPECT_EQ(dataGot, GameConfig::isPhone() ? 1 : 2);
    if (GameConfig::isPhone()) {
        const auto rows = player.all<WorldMapFace>().at(0)->mapList().at(0)->points();
        EXPECT_EQ(rows.size(), 6u);
        EXPECT_EQ(rows.back()->id(), 206);
    } else {
        // Indices outside 1 to 18 take the place of their remainder.
        const auto points = player.all<WebWorldMapFace>().at(0)->map()->pointArr();
        EXPECT_EQ(points.size(), 6u);
        EXPECT_EQ(points.front()->index(), -6);
    }
}

TEST_P(ZoneMap, ADistrictBattleReturnsToTheDistrict) {
    openDistrict();
    tapLot(1);
    player.tap("Seize");
    for (int step = 0; step < 100 && shownFace() != FaceType::FACE_BATTLE; ++step) player.wait(100ms);
    ASSERT_EQ(shownFace(), FaceType::FACE_BATTLE);
    BattleResultPanelBase* result = nullptr;
    for (int step = 0; step < 900 && !result; ++step) {
        player.wait(100ms);
        const auto shown = player.all<BattleResultPanelBase>();
        if (!shown.empty()) result = shown.back();
    }
    ASSERT_TRUE(result);
    player.tap(result->confirmButton.get());
    player.wait(800ms);
    EXPECT_EQ(shownFace(), FaceType::FACE_ZONE_MAP);
}

/// The phone's navigator stands in the middle of the bar across the bottom of the screen, "World" 20 of the design's
/// units to its right and centred on the bar as well, with a white label; the tablet's "Go" and "World" read as their
/// buttons give them.
/// The district's name titles the map white and centred, as given, and not bold, at the text field's own 32 where the
/// plate holds a long name (the phone) and at 18 on the tablet's narrower plate.
TEST_P(ZoneMap, TheTitleIsWhiteAndCentredAtTheTextsOwnSizeWhereItsPlateHoldsIt) {
    openDistrict();
    player.receive(gc::GC_SHOW_DISTRICT{.sceneId = 7, .name = "Greater Silicon Valley", .page = 1, .pageCount = 3});
    const TextField& title = *face().titleText();
    EXPECT_EQ(title.text(), "Greater Silicon Valley");
    EXPECT_EQ(title.formatAt(0).size, GameConfig::isPhone() ? 32 : 18);
    EXPECT_EQ(title.formatAt(0).color, 0xFFFFFFu);
    EXPECT_FALSE(title.formatAt(0).bold);
    EXPECT_EQ(title.defaultFormat().align, Align::Center);
    EXPECT_FALSE(title.overflows());
}

TEST_P(ZoneMap, TheNavigatorStandsCentredOverItsBarWithWorldBesideIt) {
    openDistrict();
    player.receive(gc::GC_SHOW_DISTRICT{.sceneId = 7, .name = "Old Town District", .page = 1, .pageCount = 3});
    const ZonePageNav& nav = *face().pageNav();
    if (const auto* web = dynamic_cast<const WebZonePageNav*>(&nav)) {
        expectTheButtonsOwnLabel(*web->goButton());
        expectTheButtonsOwnLabel(*face().worldMapButton);
        // The district's name starts where a text field does, from the left of its place between the arrow and the
        // page field, whole on one line.
        const TextField& name = *web->districtLabel();
        EXPECT_EQ(name.text(), "Old Town District");
        EXPECT_EQ(name.defaultFormat().align, Align::Left);
        EXPECT_FALSE(name.overflows());
        EXPECT_LE(name.stageBounds().right(), web->pageInput()->stageBounds().x);
        return;
    }
    EXPECT_EQ(face().worldMapButton->getLabel()->formatAt(0).color, 0xFFFFFFu);
    {  // the page number, a navigator's 36 on the phone, white, bold and centred
        const TextField& page = *nav.pageField();
        EXPECT_EQ(page.formatAt(0).size, 36);
        EXPECT_EQ(page.formatAt(0).color, 0xFFFFFFu);
        EXPECT_TRUE(page.formatAt(0).bold);
        EXPECT_FALSE(page.overflows());
    }
    const Rect drawn = nav.stageBounds(), world = face().worldMapButton->stageBounds();
    const double across = nav.scaleX(), down = nav.scaleY(), barTop = StageManager::stageHeight() - 80 * down;
    EXPECT_NE(across, 1) << "a device whose stage the layout scales";
    EXPECT_NEAR(drawn.x + drawn.width / 2, StageManager::stageWidth() / 2, 0.5);
    EXPECT_NEAR(drawn.y + drawn.height / 2, barTop + 40 * down, 0.5);
    EXPECT_NEAR(world.x - drawn.right(), 20 * across, 0.5);
    EXPECT_NEAR(world.y + world.height / 2, barTop + 40 * down, 0.5);
}

}  // namespace
