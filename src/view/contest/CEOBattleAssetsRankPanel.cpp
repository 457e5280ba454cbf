/*
 * Lists players with their rank and price in a scrolling list, in one of two layouts. initPanel
 * builds the frame, the headings and the row list; setData then stores the ranking and tells the
 * list how many rows it has. The list calls back for the rest: one callback makes an empty row,
 * and fillRow writes a player into it from data_. Ranks come from the position in that list, so
 * the ranking must already be in order when it arrives.
 */
#include "view/contest/CEOBattleAssetsRankPanel.h"

#include "components/Names.h"

#include "components/Pictures.h"
#include "lang/Texts.h"
#include "platform/text/TextField.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/contest/CEOBattleNameWithTips.h"
#include "view/contest/ContestRows.h"
#include "view/contest/ContestTexts.h"

namespace {

constexpr Color white = 0xFFFFFF, headerInk = 0x351300;

// Both headings are one string, spaced apart by blanks. The second heading therefore starts where
// the translated first one plus 18 spaces ends, not at priceX, and a change of wording or
// headerSize moves it. The list's view lies inside listBox: it runs from 30 to 492 across and from
// 106 to 403 down, within a box that ends at 501 and 410.
const CEOBattleAssetsRankPanelBase::Look phoneLook{.background = "panel522_442Bg",
                                                   .box = "blackRectBg",
                                                   .listBox = {21, 100, 480, 310},
                                                   .header = {26, 66},
                                                   .headerText = "      {0}" + std::string(18, ' ') + "{1}",
                                                   .headerSize = 24,
                                                   .rows = {.step = {0, 43}, .view = {462, 297}, .first = {0, 3}},
                                                   .rowsAt = {30, 106},
                                                   .row = {.rankWidth = 40,
                                                           .nameX = 40,
                                                           .nameWidth = 156,  // clear of the price's column
                                                           .priceX = 200,
                                                           .priceWidth = 100,
                                                           .height = 32,
                                                           .ruleY = 38,
                                                           .ruleLength = 456,
                                                           .textSize = 24}};
// The same arrangement on a smaller scale. A view of 208 with a step of 35 shows almost six rows
// at once, against almost seven for 297 and 43 in phoneLook.
const CEOBattleAssetsRankPanelBase::Look tabletLook{.background = "web308_314PanelBg",
                                                    .box = "webBlackRectBg",
                                                    .listBox = {14, 64, 280, 220},
                                                    .header = {18, 44},
                                                    .headerText = "   {0}" + std::string(31, ' ') + "{1}",
                                                    .headerSize = 14,
                                                    .rows = {.step = {0, 35}, .view = {270, 208}, .first = {0, 3}},
                                                    .rowsAt = {19, 70},
                                                    .row = {.rankWidth = 25,
                                                            .nameX = 25,
                                                            .nameWidth = 90,
                                                            .priceX = 165,
                                                            .priceWidth = 80,
                                                            .height = 20,
                                                            .ruleY = 27,
                                                            .ruleLength = 268,
                                                            .textSize = 13}};

}  // namespace

CEOBattleAssetsRankPanel::CEOBattleAssetsRankPanel() : CEOBattleAssetsRankPanelBase(phoneLook) {}
WebCEOBattleAssetsRankPanel::WebCEOBattleAssetsRankPanel() : CEOBattleAssetsRankPanelBase(tabletLook) {}

void CEOBattleAssetsRankPanelBase::ListItem::build() {
    const Look& look = look_;
    // Aligned right, so that 9. and 10. end at the same edge. In both looks nameX equals
    // rankWidth, so the name begins right there.
    rankTxt_ = addLabel(this, "", {0, 0, look.rankWidth, look.height},
                        {.size = look.textSize, .color = white, .align = Align::Right});
    nameTxt_ = add(make<CEOBattleNameWithTips>(CEOBattleNameWithTips::Options{
                       .size = look.textSize, .width = look.nameWidth, .height = look.height}),
                   {look.nameX, 0});
    assetsTxt_ =
        addLabel(this, "", {look.priceX, 0, look.priceWidth, look.height}, {.size = look.textSize, .color = white});
    // A long price is made smaller to stay within priceWidth, with readableScale as the lower
    // limit for its letters.
    assetsTxt_->setShrinkToFit(true);
    assetsTxt_->setSmallestLetterScale(readableScale);
    // ruleY has to stay below the text and within the list's step: 38 of 43 in phoneLook and 27 of
    // 35 in tabletLook, which leaves 5 and 8 before the next row.
    addRowRule(this, {0, look.ruleY}, look.ruleLength);
}

// Writes all three fields that build created, so a row filled again for another player gets a new
// rank, name and price together.
void CEOBattleAssetsRankPanelBase::ListItem::setData(const CeoWarPriceRankInfoData& player, int rank) {
    rankTxt_->setText(std::to_string(rank) + ".");
    nameTxt_->setData(player.userUUId, player.userName);
    assetsTxt_->setText(ContestTexts::getNumStr(player.price));
}

void CEOBattleAssetsRankPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr(10004));  // Price Rank
    showCloseBtn();
    // Added before the list, so the rows are drawn on top of the box.
    addFrame(this, look.box, look.listBox);
    addLabel(this, StringUtil::format(look.headerText, tr(10008), tr(10000)),
             {look.header.x, look.header.y},  // Player, Price
             {.size = look.headerSize, .color = headerInk, .bold = true});
    // The make callback gives a row its measurements but no player. Its content comes from
    // fillRow, which gets the row together with its index in data_.
    items_ = add(RowList<ListItem>::create(look.rows, {.make = {this, [this] { return make<ListItem>(look_.row); }},
                                                       .fill = {this, &CEOBattleAssetsRankPanelBase::fillRow}}),
                 look.rowsAt);
}

// Applies the background that initPanel has already set once more; the rows and data_ stay as they
// are.
void CEOBattleAssetsRankPanelBase::willShow() { initBackground(look_.background); }

void CEOBattleAssetsRankPanelBase::setData(const std::vector<CeoWarPriceRankInfoData>& ranking) {
    // Stored before setCount, because filling a row reads data_. The panel keeps its own list, so
    // rows can be filled later without the caller's. An empty ranking leaves a count of 0.
    data_ = ranking;
    items_->setCount(int(data_.size()));
}

// Indexes start at 0 and ranks at 1, so index 0 is shown as 1. and index 9 as 10. An index beyond
// the stored ranking makes at() throw, so the list's count must match data_.
void CEOBattleAssetsRankPanelBase::fillRow(ListItem& row, int index) {
    row.setData(data_.at(std::size_t(index)), index + 1);
}
