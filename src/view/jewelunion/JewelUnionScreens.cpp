/*
 * Hosts one and the same JewelUnionView in a phone face and in a window, and gives each its own
 * table of places, skins and text sizes. Each host makes the view once in its init method and
 * passes the floor information and battle records straight on to it. The records also arrive
 * through the NResponder subscription made there. The views and their bars keep references to
 * these tables, which is why the tables are constants of the file and not locals.
 */
#include "view/jewelunion/JewelUnionScreens.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "shell/GameConfig.h"
#include "shell/events/GemEvents.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/jewelunion/JewelUnionView.h"

namespace {

// The two x rows mirror each other and each y lies 70 above the one before, from 330 up to 50, so
// the five places zigzag up the tower.
const FloorContiner::Look phoneFloorLook{.gate = "littleGateBg",
                                         .plate = "minggeItemName",
                                         .highToLow = "stairHighToLow",
                                         .lowToHigh = "stairLowToHigh",
                                         .evenX = {193, 50, 193, 50, 193},
                                         .oddX = {50, 193, 50, 193, 50},
                                         .y = {330, 260, 190, 120, 50},
                                         .stairX = 107,
                                         .evenHighToLowY = {163, 304},
                                         .evenLowToHighY = {100, 241},
                                         .nameSize = 20};
// The same zigzag in a smaller tower, with 60 between neighbouring places, from 256 up to 16.
const FloorContiner::Look webFloorLook{.gate = "webLittleGateBg",
                                       .plate = "webNameBg",
                                       .highToLow = "webStairHighToLow",
                                       .lowToHigh = "webStairLowToHigh",
                                       .evenX = {220, 104, 220, 104, 220},
                                       .oddX = {104, 220, 104, 220, 104},
                                       .y = {256, 196, 136, 76, 16},
                                       .stairX = 148,
                                       .evenHighToLowY = {127, 247},
                                       .evenLowToHighY = {67, 187},
                                       .nameSize = 12};

// A horizontal row: the sixth icon starts at 13 + 5 * 92 = 473 and ends at 553, inside the frame's
// 570. A larger icon, step or count has to be checked against that width.
const GuanQiaContiner::Look phoneStageBarLook{.frame = "blackRectBg",
                                              .frameSize = {570, 106},
                                              .first = {13, 13},
                                              .step = {92, 0},
                                              .iconSize = 80,
                                              .tipWidth = 150,
                                              .most = 6};
// A column that grows upward: icon 0 is at y 229 and the fifth at 229 - 4 * 46 = 45. A null frame
// makes the bar skip its background.
const GuanQiaContiner::Look webStageBarLook{
    .frame = nullptr, .frameSize = {}, .first = {0, 229}, .step = {0, -46}, .iconSize = 40, .tipWidth = 120, .most = 5};

// With captionBlock null, each caption is a label of its own, and captions and values pair up by
// index on rows 40 apart. A caption box ends at x 160 and its value starts at 165, so a longer
// caption text has 5 to spare. Buttons shown as a pair stand at fightX and refreshX, and one shown
// alone at centreX.
const JewelUnionView::Look phoneJewelLook{
    .box = "blackRectBg",
    .gate = "bigGateBg",
    .boxPlace = {35, 110, 570, 486},
    .gateAt = {320, 118},
    .tower = {305, 136},
    .floors = &phoneFloorLook,
    .stages = {36, 615},
    .stageBar = &phoneStageBarLook,
    .stageName = {45, 114, 265, 42},
    .captions = {{{50, 170, 110, 30}, {50, 210, 110, 30}, {50, 250, 110, 30}, {50, 290, 110, 30}, {50, 330, 110, 30}}},
    .captionBlock = nullptr,
    .captionTexts = {10321, 10322, 10323, 10324, 10325},  // Location, NPC, Bag, Stones, Reward
    .values = {{{165, 170, 145, 30}, {165, 210, 145, 30}, {165, 250, 145, 30}, {165, 290, 145, 30}}},
    .rewards = {50, 366, 260, 220},
    .status = {45, 156, 265, 44},
    .log = {45, 200, 250, 390},
    .logTextWidth = 250,
    .bagLine = {45, 740, 250, 30},
    .allPassed = {330, 740, 270, 30},
    .autoSell = {45, 740},
    .sellMenu = {330, 735},
    .challenging = {227, 870, 186, 30},
    .buttonsY = 800,
    .centreX = 227,
    .fightX = 110,
    .refreshX = 342,
    .textSize = 24,
    .titleSize = 32,
    .blockSize = 24,
    .fightSkin = "jewelUnionFightBtn",  // wide enough for Auto-challenge
    .fightSize = 0,
    .stageTipWidth = 150,
    .practiceLine = [](int practice) { return StringUtil::format(tr("how_much_exp"), practice); },  // {0} Practice
    .onFace = true};
// With captionBlock set, only the first caption place is used and captionTexts is not read. The x
// of the values and the y of the rewards are the least they can be: the view moves them right or
// down when the translated block needs more room. The fight button has 449 - 347 = 102 from its
// place to that of Refresh.
const JewelUnionView::Look webJewelLook{
    .box = "webBlackRectBg",
    .gate = "webBigGateBg",
    .boxPlace = {330, 44, 227, 257},
    .gateAt = {8, 44},
    .tower = {9, 50},
    .floors = &webFloorLook,
    .stages = {21, 122},
    .stageBar = &webStageBarLook,
    .stageName = {335, 50, 217, 22},
    .captions = {{{340, 80, 124, 110}, {}, {}, {}, {}}},  // the values follow its widest line
    .captionBlock = "jewel_union_prompt",
    .captionTexts = {},
    .values = {{{440, 80, 110, 18}, {440, 100, 110, 18}, {440, 120, 110, 18}, {440, 140, 110, 18}}},
    .rewards = {340, 180, 210, 110},
    .status = {335, 76, 217, 36},
    .log = {335, 114, 210, 175},
    .logTextWidth = 200,
    .bagLine = {335, 312, 110, 20},
    .allPassed = {450, 312, 110, 20},
    .autoSell = {335, 312},
    .sellMenu = {434, 308},
    .challenging = {335, 388, 217, 20},
    .buttonsY = 350,
    .centreX = 398,
    .fightX = 347,
    .refreshX = 449,
    .textSize = 13,
    .titleSize = 18,
    .blockSize = 14,
    .fightSkin = "webJewelUnionFightBtn",  // as wide as the pair's places leave it
    // Auto-challenge at 16 reads at 0.70 on the widest button that the step from the fight place to Refresh's leaves.
    .fightSize = 14,
    .stageTipWidth = 120,
    .practiceLine =
        [](int practice) {
            // Without practice the line is empty here, whereas the phone's table writes its line
            // for 0 as well.
            return practice > 0 ? colored(Joins::words(tr(388), std::to_string(practice)), 0xFFFFFF)
                                : std::string();  // Practice
        },
    .onFace = false};

}  // namespace

void JewelUnionFace::initFace() {
    initBg();
    setTitle(tr("jewel_union"));  // Jewelry Ally
    view_ = add(make<JewelUnionView>(phoneJewelLook));
    showBackBtn({this, &JewelUnionFace::goBack})->setPosition(23, 860);
    GameConfig::resetRect(this);
    showFaceUpDown();
    // Subscribed after view_ is set, because the handler uses view_ without a null check.
    NResponder::add(ApplicationCMD::JEWEL_UNION_BATTLE, this, &JewelUnionFace::showBattleRecords);
}

void JewelUnionFace::afterShow() {
    // goBack calls disposePanelCenterBg on the way out, so the background is asked for at each
    // showing and not just once in initFace.
    initBg();
    BaseFace::afterShow();
}

void JewelUnionFace::goBack() {
    Doors::home(Opening::Move::SlideBack);
    disposePanelCenterBg();
}

void JewelUnionFace::showCurrentInfo(const gc::GC_OPEN_JEWELRYALLIANCE& floor) { view_->showCurrentInfo(floor); }

void JewelUnionFace::showBattleRecords(const gc::GC_JEWELRYALLIANCE_BATTLE& record) {
    view_->showBattleRecords(record);
}

void WebJewelUnionPanel::initPanel() {
    initBackground("web569_417PanelBg");
    setTitle(tr("jewel_union"));  // Jewelry Ally
    showCloseBtn();
    view_ = add(make<JewelUnionView>(webJewelLook));
    // As in the face, the view has to exist before the first record can be passed on to it.
    NResponder::add(ApplicationCMD::JEWEL_UNION_BATTLE, this, &WebJewelUnionPanel::showBattleRecords);
}

// Names the same skin as initPanel; a new background has to be changed in both places.
void WebJewelUnionPanel::willShow() { initBackground("web569_417PanelBg"); }

void WebJewelUnionPanel::showCurrentInfo(const gc::GC_OPEN_JEWELRYALLIANCE& floor) { view_->showCurrentInfo(floor); }

void WebJewelUnionPanel::showBattleRecords(const gc::GC_JEWELRYALLIANCE_BATTLE& record) {
    view_->showBattleRecords(record);
}
