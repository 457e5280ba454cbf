#include "view/dice/TreasuresScreens.h"

#include "components/GameImage.h"
#include "lang/Texts.h"
#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"
#include "view/dice/TreasurePrizeRulePanel.h"
#include "view/dice/TreasuresView.h"

namespace {

constexpr int phoneBoxPicture = 60;

Ref<Bitmap> phoneBox() {
    const auto box = make<GameImage>(GameImageType::ITEM_ICON, true);
    box->setImagePath(PathProxy::getChuangGuanBox(phoneBoxPicture));
    box->setSize(80, 80);
    return box;
}
Ref<Bitmap> webBox() { return make<Bitmap>(EmbedResource::getEmbedResource("webTreasurePrizeIcon")); }

// The result's lines stand white on the panel's dark ground, where the text field's black does not read; at its own
// 32 on the phone, at 14 on the tablet, whose 250-wide panel does not hold the day's total at 32.
const TreasuresView::ShakeResult::Look phoneResultLook{
    .background = "treasureResultPanelBg",
    .face = "treasureFacePanelResult",
    .unrolled = "treasureFacePanelResult1",
    .title = {20, 14, 460, 40},
    .places = {{{40, 70}, {113, 70}, {186, 70}, {259, 70}, {332, 70}, {405, 70}}},
    .points = {20, 154, 460, 40},
    .total = {20, 200, 460, 40},
    .textSize = 32,
    .pointsRise = {250, 264}};  // under the day's total
const TreasuresView::ShakeResult::Look webResultLook{
    .background = "webTreasureResultPanelBg",
    .face = "webTreasurePanelResult",
    .unrolled = "webTreasuresDefault",
    .title = {10, 8, 250, 20},
    .places = {{{14, 34}, {55, 34}, {96, 34}, {137, 34}, {178, 34}, {219, 34}}},
    .points = {10, 82, 250, 18},
    .total = {10, 108, 250, 18},
    .textSize = 14,
    .pointsRise = {135, -14}};  // over the result, under the rule buttons

// As far in from the ground's right edge as the places are from its left.
const TreasuresView::RankItem::Look phoneRankLook{.nameX = 40, .scoreX = 160, .width = 260, .textSize = 18};
const TreasuresView::RankItem::Look webRankLook{.nameX = 26, .scoreX = 112, .width = 178, .textSize = 12};

// Nine lines of 34 a page, the last 24 high; the window reaches below a tenth line, for the dots.
const HeldRowPager::Look phoneRankPages{
    .pager = {.page = {260, 296}, .dotsRoom = 84, .slipWidth = 90, .rowStep = 34, .barRise = 34, .swiped = true},
    .perPage = TreasuresView::onePageNum,
    .noPageForNone = true};
const HeldRowPager::Look webRankPages{.pager = {.rowStep = 22, .nav = {30, 205}, .swiped = false},
                                      .perPage = TreasuresView::onePageNum};  // under nine lines

const TreasuresView::PrizeItem::Look phonePrizeLook{
    .box = &phoneBox, .plate = "minggeItemName", .plateBox = {-25, 82, 130, 28}, .textSize = 18};
const TreasuresView::PrizeItem::Look webPrizeLook{
    .box = &webBox, .plate = "webSecretaryNameBg", .plateBox = {-30, 50, 110, 24}, .textSize = 12};

const TreasuresView::Look phoneTreasuresLook{
    .rollSkin = "treasureFaceShakeBtn",
    .cup = "iosChuangGuanCap",
    .strip = "iosChuangGuanShake",
    .grey = "treasureGreyLayer",
    .ruleSkin = "treasureRuleBtn",
    .greyArea = {0, 0, 640, 960},
    .grounds = {{{16, 96, 608, 96}, {316, 300, 318, 470}}},
    .captions = {{{30, 110, 140, 30}, {330, 110, 140, 30}, {30, 150, 140, 30}, {330, 150, 140, 30}}},
    .valueGap = 8,
    .textSize = 22,
    .personalRulesAt = {36, 196},
    .chamberRulesAt = {186, 196},
    .rollAt = {60, 700},
    .trayAt = {20, 470},
    .cupAway = {260, -260},
    .stripAt = {160, 600},
    .bubbleAt = {330, 190},
    // Below the middle of every phone's screen, where the floating points rise.
    .resultAt = {70, 540},
    .rankTitle = {330, 310, 300, 30},
    .rankAt = {345, 350},  // in the middle of its ground
    .ranking = &phoneRankPages,
    .prizesAt = {60, 820},
    .prizeStep = {150, 0},
    .tray = &DotResult::phoneLook,
    .bubble = &TalkPop::phoneLook,
    .result = &phoneResultLook,
    .rank = &phoneRankLook,
    .prize = &phonePrizeLook,
    .openRules = &TreasurePrizeRulePanel::open};
const TreasuresView::Look webTreasuresLook{
    .rollSkin = "webTreasuresShakeBtn",
    .cup = "webTreasuresCover",
    .strip = "webCommerceTreasureShake",
    .grey = "treasureGreyLayer",
    .ruleSkin = "webTreasureRuleBtn",
    .greyArea = {0, 0, 569, 417},
    .grounds = {{{16, 42, 338, 48}, {362, 40, 194, 258}}},  // the light ground paled the white figures
    // Ten digits after the second column's captions stay on the ground.
    .captions = {{{24, 48, 110, 18}, {182, 48, 110, 18}, {24, 70, 110, 18}, {182, 70, 110, 18}}},
    .valueGap = 6,
    .textSize = 13,
    .personalRulesAt = {24, 96},
    .chamberRulesAt = {140, 96},
    .rollAt = {60, 260},
    .trayAt = {45, 150},
    .cupAway = {150, -150},
    .stripAt = {115, 220},
    // Clear of the result and of the floating points, which rise over the window's middle.
    .bubbleAt = {16, 330},
    .resultAt = {30, 152},
    .rankTitle = {370, 44, 190, 20},
    .rankAt = {370, 70},
    .ranking = &webRankPages,
    .prizesAt = {220, 300},
    .prizeStep = {115, 0},
    .tray = &DotResult::webLook,
    .bubble = &TalkPop::webLook,
    .result = &webResultLook,
    .rank = &webRankLook,
    .prize = &webPrizeLook,
    .openRules = &WebTreasurePrizeRulePanel::open};

}  // namespace

TreasuresView* TreasuresFace::view() const { return static_cast<TreasuresView*>(table()); }

Ref<DiceTable> TreasuresFace::makeTable() { return make<TreasuresView>(phoneTreasuresLook); }

TreasuresView* WebTreasuresPanel::view() const { return static_cast<TreasuresView*>(table()); }

std::string WebTreasuresPanel::title() const { return tr("treasure_name"); }  // Fortunate

Ref<DiceTable> WebTreasuresPanel::makeTable() { return make<TreasuresView>(webTreasuresLook); }
