/*
 * Puts single map points into a running game and checks what they draw and send, then opens the
 * campaign map itself for its details pane, for the walk along a route and for the way out to a
 * new function. The fixture enters the game before a test's body starts, because GameConfig
 * decides there whether phone or tablet classes are made. A stage's data are given before its
 * state, since the badge depends on whether the stage is beaten. Expected frames are written in
 * hexadecimal, so that stage 103 appears as 00000067.
 */
#include <set>

#include "components/Button.h"
#include "lang/Texts.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "model/TalkModelLocator.h"
#include "model/TuiTuModelLocator.h"
#include "net/MessageType.h"
#include "net/message/s2c/MissionGCMessage.h"
#include "net/message/s2c/StoryGCMessage.h"
#include "platform/Utf.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "resource/figures/Runner.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/constants/TalkType.h"
#include "shell/events/HudEvents.h"
#include "support/game/Hud.h"
#include "support/game/Launch.h"
#include "support/game/Player.h"
#include "utils/Joins.h"
#include "view/campaign/GuanQiaSlipContent.h"
#include "view/campaign/MapPoint.h"
#include "view/campaign/MissionMap.h"
#include "view/campaign/MissionMapFace.h"
#include "view/campaign/StagePlan.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/tips/AskedTips.h"

namespace {

using testing::IsEmpty;

// The index is taken from the last two digits of the id, so 103 becomes the third stage. The tests
// vary the fields that follow the id and overwrite the name where it matters.
MissionEnemyInfoData stage(int enemyId, int defeated, int stars = 0, int boss = 0) {
    MissionEnemyInfoData made;
    made.enemyId = enemyId;
    made.defeated = defeated;
    made.evaluate = stars;
    made.isBoss = boss;
    made.enemyName = "Kiosk";
    made.index = enemyId % 100;
    return made;
}

class StagePoint : public testing::TestWithParam<std::string> {
protected:
    // Makes the point class of the running tree and returns it as their common base, so that one
    // test body serves both. The point goes straight onto the faces layer without a map around it,
    // and one frame passes before the caller looks at it.
    Ref<MapPointBase> point(int index = 0, Callback<void(int)> onTap = {}, Point at = {200, 300}) {
        Ref<MapPointBase> made;
        if (GameConfig::isPhone())
            made = make<MapPoint>(index, 0, std::move(onTap));
        else
            made = make<WebMapPoint>(index, 0, std::move(onTap));
        worldLayer(WorldLayer::Faces).add(made, at);
        player.waitFrames(1);
        return made;
    }
    /// The colour at the middle of a star cell.
    Pixel cell(MapPointBase& shown, int index) const {
        // Cells lie side by side, 30 wide on the phone and 25 on the tablet. For index 1 the pixel
        // read is (45, 15) on the phone and (37, 12) on the tablet.
        const int size = GameConfig::isPhone() ? 30 : 25;
        return shown.starBar()->image()->pixel(index * size + size / 2, size / 2);
    }
    // Reads the expected colour from the star's own picture, so that the tests compare drawn cells
    // with the resource and not with a colour written down here.
    Pixel centreOf(const char* key) const {
        const Ref<Image> star = EmbedResource::getEmbedResource(key);
        return star->pixel(star->width() / 2, star->height() / 2);
    }

    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, StagePoint, bothTrees);

TEST_P(StagePoint, StarsAreEarnedFromTheLeftAndAnOddCountDiffersByTree) {
    const bool phone = GameConfig::isPhone();
    const Pixel earned = centreOf(phone ? "tuitu_caseStar" : "webMissionMapPointStar");
    const Pixel missing = centreOf(phone ? "tuitu_blackStar" : "webMissionMapGrayStar");
    const auto shown = point();
    struct Case {
        int stars;
        std::array<Pixel, 3> phone, tablet;
    };
    // Counts outside 0 to 3 part the trees. With 5 or -1 the phone leaves its cells empty, which
    // read as pixel 0, while the tablet holds the count within the range: 5 gives three earned
    // stars and -1 three missing ones. The one point is used for the four rows, so stars left over
    // from the row before would show up as well.
    for (const Case& row :
         {Case{0, {missing, missing, missing}, {missing, missing, missing}},
          Case{2, {earned, earned, missing}, {earned, earned, missing}}, Case{5, {0, 0, 0}, {earned, earned, earned}},
          Case{-1, {0, 0, 0}, {missing, missing, missing}}}) {
        shown->setPointData(stage(101, 1, row.stars), 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(cell(*shown, i), (phone ? row.phone : row.tablet)[std::size_t(i)]) << row.stars << " stars";
    }
}

TEST_P(StagePoint, AStageReactsOnlyOnItsTileAndANeighbourAnywhere) {
    int taps = 0;
    // The stage adds its index, 3, and the neighbour adds 10, so the sum tells which of them was
    // tapped and how often.
    const auto stagePoint = point(3, {forever, [&](int index) { taps += index; }});
    stagePoint->setData(1);
    const auto neighbour = point(0, {forever, [&](int) { taps += 10; }}, {200, 500});
    neighbour->setData(1);
    // A next map's name is what turns this point from a stage into a way to the neighbouring map.
    neighbour->setNextMapPoint("Harbour");
    for (MapPointBase* shown : {stagePoint.get(), neighbour.get()}) {
        player.tapAt(shown->road()->localToGlobal({2, 2}));  // on the tile's clear corner
        player.tapAt(
            shown->road()->localToGlobal(GameConfig::isPhone() ? StagePlan::phone::stand : StagePlan::tablet::stand));
    }
    // Both points were tapped twice, on the corner and on the standing place. The stage answers
    // only the second tap, for 3, and the neighbour both, for 20: together 23.
    EXPECT_EQ(taps, 3 + 10 + 10);
}

TEST_P(StagePoint, NamesMarkersAndBadgesFollowTheStage) {
    const auto shown = point();
    auto unnamed = stage(103, 0);
    unnamed.enemyName.clear();
    shown->setPointData(unnamed, 1);
    // Without a name the point writes text 332 followed by the stage's index, which stage() made 3
    // from 103.
    EXPECT_EQ(shown->nameText()->text(), tr(332) + "3");

    const MissionStageInfoAddFuncData opens{103, 1, 0, ""}, boss{103, 0, 1, ""};
    shown->setPointState(&opens);
    EXPECT_EQ(shown->badge()->image(),
              EmbedResource::getEmbedResource(GameConfig::isPhone() ? "missionNewFunc" : "webTuiTuNewFunc").get());
    // The point learns from its data that the stage is now beaten, so the same state is given
    // again afterwards: it showed a badge before and must show none now. The boss state keeps its
    // badge on a beaten stage.
    shown->setPointData(stage(103, 1), 1);
    shown->setPointState(&opens);
    EXPECT_EQ(shown->badge()->image(), nullptr) << "a beaten stage opens nothing more";
    shown->setPointState(&boss);
    EXPECT_NE(shown->badge()->image(), nullptr);
    shown->setPointState(nullptr);
    EXPECT_EQ(shown->badge()->image(), nullptr);

    // One crown, on the unbeaten boss laid out last.
    const auto other = point(1);
    shown->setPointData(stage(103, 0, 0, 1), 1);
    other->setPointData(stage(104, 0, 0, 1), 1);
    // There is a single crown for the whole game and it has one parent at a time, so laying out
    // the second boss takes it from the first. Once that second boss is beaten the crown has no
    // parent; it does not go back to 103, although that boss is still unbeaten.
    WebBossEffect* crown = WebBossEffectSingleton::getBossEffect();
    EXPECT_EQ(crown->parent(), other.get());
    other->setPointData(stage(104, 1, 3, 1), 1);
    EXPECT_EQ(crown->parent(), nullptr);
}

TEST_P(StagePoint, ANameStaysCentredOnItsPlateAndEndsBeforeTheBonusButton) {
    const auto shown = point();
    const Button* bonus = nullptr;
    // The bonus button is recognised by its place in the tree, two levels under the point, which
    // keeps out the buttons of the HUD.
    for (Button* button : player.all<Button>())
        if (button->parent() && button->parent()->parent() == shown.get()) bonus = button;
    const Image* platePicture =
        EmbedResource::getEmbedResource(GameConfig::isPhone() ? "minggeItemName" : "webMissionPointnameBg").get();
    const Bitmap* plate = nullptr;
    // Compared by the image's address, which works because the same key gives the same image
    // object. The parent is checked too, as the picture may be in use elsewhere.
    for (Bitmap* bitmap : player.all<Bitmap>())
        if (bitmap->parent() == shown->furniture() && bitmap->image() == platePicture) plate = bitmap;
    ASSERT_NE(bonus, nullptr);
    ASSERT_NE(plate, nullptr);
    const TextField& name = *shown->nameText();
    for (const char* given : {"Kiosk", "Corner Kiosk", "Abcdefghijklmnopqrst", "巴塞洛缪金斯利先生的连锁面馆"}) {
        auto named = stage(103, 0);
        named.enemyName = given;
        shown->setPointData(named, 1);
        player.waitFrames(1);
        // The range counts UTF-16 units while the text is held in UTF-8. The Chinese name has 14
        // units but 42 bytes, so the string's own size would reach far past its end.
        const Rect drawn = name.rangeBounds(0, static_cast<int>(Utf::toUtf16(name.text()).size()));
        // The bounds are those of the drawn letters within the field. Adding the field's x makes
        // them comparable with the button and the plate; the field's own width would say nothing
        // about where the letters end.
        const double left = name.x() + drawn.x, right = left + drawn.width;
        EXPECT_LE(right, bonus->x()) << given << " runs under the bonus button";
        EXPECT_NEAR((left + right) / 2, plate->x() + plate->width() / 2, 1.5) << given;
        EXPECT_FALSE(name.overflows()) << given;
    }
}

TEST_P(StagePoint, TheBonusButtonAsksForTheTooltipOnlyWithAStage) {
    const auto shown = point();
    // The point was added last, so the last button found is taken as its bonus button. Without
    // stage data there is no id to ask about, and the tap must send nothing.
    player.tap(player.all<Button>().back());
    EXPECT_THAT(player.sent(), IsEmpty());
    shown->setPointData(stage(103, 1), 1);
    player.tap(player.all<Button>().back());
    // The second word, 0x67, is the stage's id 103.
    EXPECT_EQ(player.sent(), frames({{3008, "00000001 00000067"}}));
    EXPECT_EQ(AskedTips::pendingAt(MessageType::GC_MISSION_TIPS_INFO),
              (GameConfig::isPhone() ? Point{235, 160} : Point{400, 110}));
    EXPECT_TRUE(player.sees("Print Shop")) << "the stand-in's tooltip names the stage";
}

// The details' own texts stand on the dark pane in their colours alone: the description bold white, the practice white
// beside its icon, and the caption over the drops.
TEST_P(StagePoint, TheDetailsTextsStandInTheirColoursWithoutAnEdge) {
    tapFunction(player, MainFuncButtonType::MISSION_MAP);
    player.wait(1s);
    GuanQiaSlipContentBase* pane = player.all<MissionMapFaceBase>().at(0)->slipContent();
    auto details = stage(103, 1);
    details.enemyDes = "Win the kiosk over.";
    // The practice line is on the pane only when there is experience to show, so a value other
    // than zero is needed to look at it.
    details.exp = 150;
    pane->setData(details, {});
    const TextField* caption = nullptr;
    // The caption is found by its words and by standing directly on the pane, so an equal text
    // elsewhere in the game is not taken for it.
    for (const TextField* text : player.all<TextField>())
        if (text->text() == Joins::caption(tr(531)) && text->parent() == pane) caption = text;
    ASSERT_NE(caption, nullptr);
    const struct {
        const TextField* field;
        const char* what;
        bool bold;
    } rows[] = {{pane->description(), "description", true}, {pane->practice(), "practice", false}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.field->formatAt(0).color, 0xFFFFFFu) << row.what;
        EXPECT_EQ(row.field->formatAt(0).bold, row.bold) << row.what;
        EXPECT_THAT(row.field->filters(), IsEmpty()) << row.what;
    }
    EXPECT_THAT(caption->filters(), IsEmpty()) << "caption";
    // No look is given the caption and the practice's size: theirs are the text field's own, 32. The caption keeps
    // its gold: on the reward's dark ground the text field's own black reads at 1.4 : 1.
    EXPECT_EQ(caption->formatAt(0).size, 32);
    EXPECT_EQ(caption->formatAt(0).color, 0xFFE08Au);
    EXPECT_FALSE(caption->formatAt(0).bold);
    EXPECT_EQ(pane->practice()->formatAt(0).size, 32);
    EXPECT_FALSE(caption->overflows());
    EXPECT_FALSE(pane->practice()->overflows());
}

TEST_P(StagePoint, TheDetailsPageTheDropsAndEmptyTheCellsLeftOver) {
    tapFunction(player, MainFuncButtonType::MISSION_MAP);
    player.wait(1s);
    GuanQiaSlipContentBase* pane = player.all<MissionMapFaceBase>().at(0)->slipContent();
    const int perPage = GameConfig::isPhone() ? 4 : 3;
    const auto drops = [](int count) {
        std::vector<DropItemInfo> made;
        // The third field selects the colour of the name: the drop at index 1 gets 5 and the one
        // at index 2 gets 9, and the others 1. The colours expected below belong to these two.
        // Template 9501 is the 0x251d of the request at the end.
        for (int i = 0; i < count; ++i) made.push_back({"Seal", 1, s16(i == 1 ? 5 : i == 2 ? 9 : 1), "501", 9501, ""});
        return made;
    };
    auto details = stage(103, 1);
    // An empty list still has one page, a full page does not start another, and one drop more
    // does: on the phone 0, 4 and 5 drops give 1, 1 and 2 pages.
    for (const auto& [count, pages] : {std::pair{0, 1}, {perPage, 1}, {perPage + 1, 2}}) {
        pane->setData(details, drops(count));
        EXPECT_EQ(pane->pages()->pageCount(), pages) << count << " drops";
    }
    // Six drops need two pages on both trees, 4 and 2 on the phone and 3 and 3 on the tablet, so
    // there are filled cells on a second page for the shorter list further down to empty.
    pane->setData(details, drops(6));
    pane->pages()->page(1);
    // This reference is used again after the next setData, so it relies on the pane filling its
    // pages anew and not replacing them.
    const auto& first = pane->madePages().at(0)->cells;
    EXPECT_THAT(first.at(1)->name()->formatAt(0).color, 0xFF6500u);
    EXPECT_THAT(first.at(2)->name()->formatAt(0).color, 0xFFF100u);
    EXPECT_EQ(first.at(1)->name()->formatAt(0).size, GameConfig::isPhone() ? 18 : 14) << "the pane's size";
    EXPECT_THAT(first.at(1)->name()->filters(), IsEmpty()) << "in the colour alone, without an edge";
    // The names of a page stand within its width, so that its window cuts none and shows none of the next page's.
    const double pageWidth = GameConfig::isPhone() ? 400 : 350;
    // The width is in the pane's own units. Both ends are turned into global points, because
    // stageBounds is measured on the stage and the pane may be scaled.
    const Point pageStart = pane->pages()->localToGlobal({}), pageEnd = pane->pages()->localToGlobal({pageWidth, 0});
    EXPECT_GE(first.front()->name()->stageBounds().x, pageStart.x);
    EXPECT_LE(first.back()->name()->stageBounds().right(), pageEnd.x);
    EXPECT_FALSE(pane->practice()->parent());

    details.exp = 150;
    pane->setData(details, drops(2));
    EXPECT_EQ(pane->practice()->text(), "150");
    EXPECT_TRUE(pane->practice()->parent());
    // Two drops after six: the third cell of the first page and the first cell of the second must
    // both lose their template, or a tap there would ask about a drop that is gone.
    EXPECT_EQ(first.at(2)->icon()->templateId(), 0);
    EXPECT_EQ(pane->madePages().at(1)->cells.at(0)->icon()->templateId(), 0);
    player.sent();
    // The first icon is filled and the last one of the page is empty, so of the two taps only one
    // may send a request.
    player.tap(first.at(0)->icon());
    player.tapAt(first.back()->icon()->localToGlobal({20, 20}));
    EXPECT_EQ(player.sent(), frames({{2232, "0000251d 0000"}}));
}

/// Long drops that begin alike read apart in their cells, at no less than four fifths of the pane's size.
TEST_P(StagePoint, LongDropsThatBeginAlikeReadApartInTheirCells) {
    tapFunction(player, MainFuncButtonType::MISSION_MAP);
    player.wait(1s);
    GuanQiaSlipContentBase* pane = player.all<MissionMapFaceBase>().at(0)->slipContent();
    const int size = GameConfig::isPhone() ? 18 : 14;
    const std::size_t perPage = GameConfig::isPhone() ? 4 : 3;
    for (const std::vector<std::string>& names :
         {std::vector<std::string>{"Golden Business Card", "Golden Business Suit", "Golden Business Shoes",
                                   "Golden Business Watch"},
          {"欧阳慕容司马上官诸葛夏侯皇甫尉迟公孙长孙甲", "欧阳慕容司马上官诸葛夏侯皇甫尉迟公孙长孙乙"}}) {
        // Both sets are hard on shortening: the English names share their first two words and the
        // Chinese ones differ in the last character alone, so a cut at the end would make them
        // equal.
        std::vector<DropItemInfo> drops;
        for (const std::string& name : names) drops.push_back({name, 1, 3, "501", 9501, ""});
        pane->setData(stage(103, 1), drops);
        player.waitFrames(1);
        std::set<std::string> shown;
        for (std::size_t k = 0; k < names.size(); ++k) {
            // Drop k lies on page k / perPage at cell k % perPage. The fourth name is cell 3 of
            // the first page on the phone and cell 0 of the second on the tablet.
            const TextField* name = pane->madePages().at(k / perPage)->cells.at(k % perPage)->name();
            EXPECT_FALSE(name->overflows()) << name->text();
            // The size that is seen is the font size times the shrinking of the letters: at least
            // 14.4 on the phone and 11.2 on the tablet.
            EXPECT_GE(name->formatAt(0).size * name->letterScale(), size * 0.8) << name->text();
            shown.insert(name->text());
        }
        // A set keeps equal strings once, so two names shortened to the same text would make it
        // smaller than the list.
        EXPECT_EQ(shown.size(), names.size()) << *shown.begin();
    }
}

TEST_P(StagePoint, ARouteOpensTheEliteMapAndWalksToItsEnemy) {
    player.receive(gc::GC_GET_ROUTE{.missionType = 1, .stageId = 11, .enemyId = 1103});
    // Time for the map to open and for the runner to walk to the stage; the last frame is sent
    // only on arrival.
    player.wait(5s);
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_JINGYINGMAP);
    const auto sent = player.sent();
    ASSERT_GE(sent.size(), 3u);
    // Only the first and the last frame are fixed: the map of stage 11 is asked for (0x0b), and in
    // the end enemy 1103 (0x44f). What is sent between them is left open.
    EXPECT_EQ(std::vector(sent.begin(), sent.begin() + 1), frames({{3001, "0000000b 00000001"}}));
    EXPECT_EQ(sent.back(), frames({{3003, "0000000b 0000044f"}}).front());
    // The route is used up by the walk, and the runner stands at index 2, the third place counted
    // from zero.
    EXPECT_FALSE(TuiTuModelLocator::getInstance()->autoSearchRoadData());
    EXPECT_EQ(player.all<MissionMapFaceBase>().at(0)->map()->runner()->currentIndex, 2);
}

TEST_P(StagePoint, TheNormalMapGivesWayToANewFunction) {
    int announced = 0;
    const auto listener = make<Sprite>();
    NResponder::add(ApplicationCMD::GAMESCENE_ADD_NEW_FUNCTION, listener.get(), [&] { ++announced; });
    // The function is put into the model before the map is asked for, since the way back looks
    // there for something new to show.
    PlayerDataLocator::edit(ModelWriter())->pushOneMainButton(openedFunction(MainFuncButtonType::JINGJICHANG, 60));
    Doors::back(FaceType::FACE_MISSION_MAP, Opening::Move::JumpOn);
    player.wait(1s);
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_SubCompanyMap);
    EXPECT_GE(announced, 1);
    // 3001 is the request with which a map asks for its stages, so its absence shows that the
    // normal map was not even begun.
    for (const Frame& frame : player.sent()) EXPECT_NE(frame.id, 3001);
}

TEST(Story, TheLinesOfAFightAreKeptForIt) {
    Player player = enterGame();
    player.receive(gc::GC_STORY_DETAIL{TalkType::FIGHT_BEFORE, {{7, "Mia", "Shall we?", 101, 1}}});
    // Asserted and not merely expected: taking the first line of an empty talk would throw.
    ASSERT_TRUE(TalkModelLocator::getInstance()->haveBeforeFightTalk());
    EXPECT_EQ(TalkModelLocator::edit(ModelWriter())->takeBeforeFightTalk().at(0).storyDetail, "Shall we?");
}

}  // namespace
