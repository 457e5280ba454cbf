/*
 * Sets up one shared PersonalTreasureView for two hosts, the phone's face and the window of the
 * tablet and the web. The hosts differ in the look they pass from makeTable: positions, skins,
 * text sizes and the function that opens the rules. Each look points on to further looks for the
 * tray, the bubble and the result. The views keep references to them, so they stand at namespace
 * scope and outlive every screen.
 */
#include "view/dice/PersonalTreasureScreens.h"

#include "lang/Texts.h"
#include "view/dice/PersonalTreasureView.h"
#include "view/dice/TreasurePrizeRulePanel.h"

namespace {

// On the web the secretary of the personal dice speaks in mark-up, and an empty line shows nothing.
constexpr TalkPop::Look webBubbleLook = [] {
    // Starts from the shared web look and changes only two fields, so any other change to that
    // look reaches this bubble too.
    TalkPop::Look look = TalkPop::webLook;
    look.markup = true;
    look.greetsEmpty = false;
    return look;
}();

// With no unrolled picture the dice stay empty bitmaps until the first result fills them.
const PersonalTreasureView::ShakeResult::Look phoneResultLook{
    .background = "treasureResultPanelBg",
    .face = "treasureFacePanelResult",
    .unrolled = nullptr,
    .buttonSkin = "huhangstartbtn",
    .title = {20, 14, 460, 40},  // white at the text field's own 32: its black does not read on the dark panel
    .places = {{{40, 70}, {113, 70}, {186, 70}, {259, 70}, {332, 70}, {405, 70}}},
    .prizes = {30, 150, 440, 70},
    .confirmAt = {70, 228},
    .changeAt = {300, 228},
    .textSize = 32,
    .prizeSize = 24,
    .prizeGap = 8};
const PersonalTreasureView::ShakeResult::Look webResultLook{
    .background = "webTreasureResultPanelBg",
    .face = "webTreasurePanelResult",
    .unrolled = "webTreasuresDefault",
    .buttonSkin = "webButtonRed",
    .title = {10, 8, 250, 20},
    .places = {{{14, 34}, {55, 34}, {96, 34}, {137, 34}, {178, 34}, {219, 34}}},
    .prizes = {14, 78, 245, 36},
    .confirmAt = {40, 118},
    .changeAt = {154, 118},
    .textSize = 14,
    .prizeSize = 13,
    .prizeGap = 4};

// The cup leaves by an offset, not to a fixed point: trayAt {180, 370} plus cupAway {260, -260}
// ends at {440, 110}. Moving the tray therefore moves the whole path.
const PersonalTreasureView::Look phonePersonalLook{
    .rollSkin = "treasureFaceShakeBtn",
    .cup = "iosChuangGuanCap",
    .strip = "iosChuangGuanShake",
    .rulesSkin = "huhangstartbtn",
    .grey = "treasureGreyLayer",
    .rulesLabel = 20181,  // Rules
    .rulesAt = {480, 120},
    .rulesUnderGrey = false,
    .greyArea = {0, 0, 640, 960},
    // Over the window's picture, clear of its frame.
    .captions = {{{60, 120, 150, 30}, {250, 120, 150, 30}, {60, 165, 150, 30}, {250, 165, 150, 30}}},
    .valueGap = 8,
    .textSize = 24,
    .countInk = 0x1E7A1E,  // a green that reads on the sky without an edge
    .rollAt = {220, 620},
    .trayAt = {180, 370},
    .cupAway = {260, -260},
    .stripAt = {320, 500},
    .bubbleAt = {300, 230},
    .resultAt = {70, 560},
    .tray = &DotResult::phoneLook,
    .bubble = &TalkPop::phoneLook,
    .result = &phoneResultLook,
    .openRules = &TreasurePrizeRulePanel::open};
// A rulesLabel of 0 gives the button no text, only its skin. As rulesUnderGrey is set, the button
// is added before the grey layer, which then covers it during a roll.
const PersonalTreasureView::Look webPersonalLook{
    .rollSkin = "webTreasuresShakeBtn",
    .cup = "webTreasuresCover",
    .strip = "webCommerceTreasureShake",
    .rulesSkin = "webTreasureRuleButton",
    .grey = "treasureGreyLayer",
    .rulesLabel = 0,
    .rulesAt = {400, 6},
    .rulesUnderGrey = true,
    .greyArea = {0, 0, 569, 417},
    .captions = {{{40, 60, 100, 20}, {180, 60, 100, 20}, {40, 86, 100, 20}, {180, 86, 100, 20}}},
    .valueGap = 6,
    .textSize = 13,
    .countInk = 0x1E7A1E,
    .rollAt = {60, 300},
    .trayAt = {45, 140},
    .cupAway = {150, -150},
    .stripAt = {115, 210},
    .bubbleAt = {370, 110},
    .resultAt = {240, 200},
    .tray = &DotResult::webLook,
    .bubble = &webBubbleLook,
    .result = &webResultLook,
    .openRules = &WebTreasurePrizeRulePanel::open};

}  // namespace

// The cast relies on makeTable below creating exactly this type; change the two together.
PersonalTreasureView* PersonalTreasureFace::view() const { return static_cast<PersonalTreasureView*>(table()); }

Ref<DiceTable> PersonalTreasureFace::makeTable() { return make<PersonalTreasureView>(phonePersonalLook); }

PersonalTreasureView* WebPersonalTreasurePanel::view() const { return static_cast<PersonalTreasureView*>(table()); }

std::string WebPersonalTreasurePanel::title() const { return tr(20176); }  // Earn More

Ref<DiceTable> WebPersonalTreasurePanel::makeTable() { return make<PersonalTreasureView>(webPersonalLook); }
