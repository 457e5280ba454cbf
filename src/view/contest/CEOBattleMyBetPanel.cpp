/*
 * Lists the player's latest bets with their details, and the totals of the betting in a box below.
 * Phone and tablet share the code and differ in the look passed to the base. initPanel creates the
 * list, the totals and, where possible, a mark for bets out of view; setData needs them in place.
 * It trims the bets, has the rows filled through fillRow, then updates the mark and centres the
 * totals. Rows can grow with their text, so a row's position depends on the one above it.
 */
#include "view/contest/CEOBattleMyBetPanel.h"

#include <algorithm>
#include <cmath>

#include "components/Button.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/message/s2c/CeowarGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "utils/Joins.h"
#include "view/common/Labels.h"
#include "view/contest/ContestRows.h"
#include "view/contest/ContestTexts.h"

namespace {

constexpr Color white = 0xFFFFFF, headerInk = 0x351300;
// Counts only where long details push the rule down; otherwise the rule keeps the look's ruleY.
constexpr double ruleClearance = 2.6;  // between the details' last line and the rule under them

// Four rows do not fit here: the fourth starts at 5 + 3 * 65 = 200 and its rule lies at 258,
// beyond the view's 226. The view ends at 110 + 226 = 336, just above the mark at 337.
const CEOBattleMyBetPanelBase::Look phoneLook{.background = "panel520_540Bg",
                                              .box = "blackRectBg",
                                              .listBox = {20, 100, 480, 246},
                                              .summaryBox = {20, 352, 480, 96},
                                              .header = {20, 66},
                                              .headerSize = 24,
                                              .rows = {.step = {0, 65}, .view = {464, 226}, .first = {0, 5}},
                                              .rowsAt = {28, 110},
                                              .row = {.stageWidth = 136,
                                                      .detailX = 140,
                                                      .detailWidth = 320,
                                                      .textsY = -6.6,  // two lines of details between the rules
                                                      .ruleY = 58,
                                                      .ruleLength = 460,
                                                      .textSize = 24,
                                                      .leading = 4},
                                              .lastRuled = true,
                                              .summary = {20, 0, 480, 0},  // in the middle of its box
                                              .textSize = 24,
                                              .oneLine = true,
                                              .closeSkin = "huhangstartbtn",
                                              .closeAt = {200, 458},
                                              .moreMark = "ceoBattleMoreBets",
                                              .moreMarkAt = {243, 337}};  // on the box's edge, under the view
// Four rows of ordinary height fit: the fourth starts at 3 * 46 = 138 and its rule would lie at
// 181, within the view's 186. Rows run past the view when long details stretch them.
const CEOBattleMyBetPanelBase::Look tabletLook{.background = "web328_381PanelBg",
                                               .box = "webBlackRectBg",
                                               .listBox = {14, 62, 300, 198},
                                               .summaryBox = {14, 266, 300, 58},
                                               .header = {16, 42},
                                               .headerSize = 14,
                                               .rows = {.step = {0, 46}, .view = {288, 186}},  // in its box
                                               .rowsAt = {20, 68},
                                               .row = {.stageWidth = 80,
                                                       .detailX = 84,
                                                       .detailWidth = 200,
                                                       .textsY = 0,
                                                       .ruleY = 43,  // between the rows
                                                       .ruleLength = 288,
                                                       .textSize = 13,
                                                       .leading = 4},
                                               .lastRuled = false,
                                               .summary = {18, 0, 292, 0},  // in the middle of its box
                                               .textSize = 13,
                                               .oneLine = false,
                                               .closeSkin = "webButtonRed",
                                               .closeAt = {120, 334},
                                               .moreMark = "webCeoBattleMoreBets",
                                               .moreMarkAt = {153, 255}};  // on the box's edge, under the view

}  // namespace

CEOBattleMyBetPanel::CEOBattleMyBetPanel() : CEOBattleMyBetPanelBase(phoneLook) {}
WebCEOBattleMyBetPanel::WebCEOBattleMyBetPanel() : CEOBattleMyBetPanelBase(tabletLook) {}

void CEOBattleMyBetPanelBase::ListItem::build() {
    const Look& look = look_;
    changci_ = addLabel(this, "", {0, look.textsY, look.stageWidth},
                        {.size = look.textSize, .color = white, .multiline = true});
    // Takes markup, as the bet's text from ContestTexts comes with its own formatting. Its width
    // is fixed and it is multiline, so long details wrap and make the field higher, which setData
    // then measures.
    detail_ =
        addLabel(this, "", {look.detailX, look.textsY, look.detailWidth},
                 {.size = look.textSize, .color = white, .multiline = true, .leading = look.leading, .markup = true});
    // Kept in a field because setData moves it and overrun reads its position.
    rule_ = addRowRule(this, {0, look.ruleY}, look.ruleLength);
}

// Fills the row and places its rule by the height of the texts; with a null bet it hides the row
// and leaves the old content untouched. The texts must be set before the measuring.
void CEOBattleMyBetPanelBase::ListItem::setData(const CeoWarMyBetInfoData* bet, bool oneLine, bool ruled) {
    setVisible(bet != nullptr);
    if (!bet) return;
    changci_->setText(Joins::words(ContestTexts::getBang(bet->warType), ContestTexts::getGameStage(bet->stageStep)));
    detail_->setMarkup(
        ContestTexts::getBetHuoLiStr(bet->betUserName, bet->betNum, bet->result, bet->resultStatus, oneLine));
    // A hidden rule is still placed below, since overrun measures the row by it.
    rule_->setVisible(ruled);
    // Details of more lines than the row's place holds, of a long name and long amounts, push the rule under them.
    const double bottom =
        std::max(changci_->y() + changci_->height(), detail_->y() + detail_->height()) - TextField::gutter;
    // Never higher than the look's place. On the phone, where that is 58, a text ending at 50
    // leaves the rule there, while one ending at 80 moves it to 82.6.
    rule_->setY(std::max(look_.ruleY, bottom + ruleClearance));
}

// How far the details have pushed the rule down, 0 for a row of ordinary height; in the example of
// 82.6 it is 24.6. fillRow adds it to the next row's position.
double CEOBattleMyBetPanelBase::ListItem::overrun() const { return rule_->y() - look_.ruleY; }

void CEOBattleMyBetPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr(10002));  // My Bet
    showCloseBtn();
    listBox_ = addFrame(this, look.box, look.listBox);
    summaryBox_ = addFrame(this, look.box, look.summaryBox);
    // Both headings are one label, set over their columns by spaces alone, so a change of font,
    // size or translation shifts the second one.
    addLabel(this, "     " + tr(10017) + std::string(16, ' ') + tr(10021),
             {look.header.x, look.header.y},  // Match, Details
             {.size = look.headerSize, .color = headerInk, .bold = true});
    itemList_ = add(RowList<ListItem>::create(look.rows, {.make = {this, [this] { return make<ListItem>(look_.row); }},
                                                          .fill = {this, &CEOBattleMyBetPanelBase::fillRow}}),
                    look.rowsAt);
    infoTxt_ = addLabel(this, "", look.summary,
                        {.size = look.textSize,
                         .color = white,
                         .align = Align::Center,
                         .multiline = true,
                         .leading = 4,
                         .markup = true});
    // The mark needs a scroller to follow; without one, or without a picture in the look,
    // moreMark_ stays empty and showMoreMark does nothing.
    if (look.moreMark && itemList_->scroller()) {
        moreMark_ = addPicture(this, look.moreMark, look.moreMarkAt);
        // The picture lies at the edge of the list and must not catch touches meant for it.
        moreMark_->setTouchable(false);
        // Dragging changes what lies below the view, so the mark is checked on movement as well as
        // after new data.
        itemList_->scroller()->moved.connect(this, &CEOBattleMyBetPanelBase::showMoreMark);
    }
    add(Button::create(tr(10111), {this, &CEOBattleMyBetPanelBase::closePanel},  // Close
                       {.skin = look.closeSkin, .color = white}),
        look.closeAt);
}

void CEOBattleMyBetPanelBase::willShow() { initBackground(look_.background); }

/// The newest bet on top; of more than four, the newest four.
void CEOBattleMyBetPanelBase::setData(const gc::GC_CEOWAR_MY_BET& bets) {
    // Reversed first, so that the resize cuts the oldest bets off the end. bets_ must have its
    // final size before setCount, because fillRow finds the last row by it.
    bets_.assign(bets.bets.rbegin(), bets.bets.rend());
    if (bets_.size() > std::size_t(ITEMS)) bets_.resize(ITEMS);
    itemList_->setCount(int(bets_.size()), false);
    // Asked after setCount, since the answer depends on the rows now in the list.
    showMoreMark();
    // The totals are the message's own figures and not a sum over bets_, which may have been cut
    // short.
    infoTxt_->setMarkup(ContestTexts::getTotalBetHuoLiStr(bets.betCount, bets.totalBet, bets.totalResult,
                                                          bets.resultStatus, look_.oneLine));
    const Rect& box = look_.summaryBox;
    // The height is known once the markup is set, so the look's y of 0 is replaced here. In the
    // phone's box, at 352 and 96 high, a text 60 high goes to 352 + 18 = 370; rounding keeps it on
    // a whole pixel.
    infoTxt_->setY(std::round(box.y + (box.height - infoTxt_->height()) / 2));
}

/// The mark tells that bets lie below the list's view, until the list has been dragged to its last.
void CEOBattleMyBetPanelBase::showMoreMark() {
    // moreMark_ exists only if initPanel found a scroller, so this one check covers both.
    if (moreMark_) moreMark_->setVisible(itemList_->scroller()->moreBeyondEnd());
}

void CEOBattleMyBetPanelBase::fillRow(ListItem& row, int index) {
    // With four bets, index 3 is the last; on the tablet it goes without a rule, as nothing
    // follows it to be divided from.
    const bool last = index + 1 == int(bets_.size());
    // Has to come before the next row is placed, as it sets the overrun which that row reads. If
    // the row above stands at 5 with an overrun of 24.6, the phone's next one goes to 5 + 65 +
    // 24.6 = 94.6.
    row.setData(&bets_.at(std::size_t(index)), look_.oneLine, look_.lastRuled || !last);
    // The rows are filled from the first: each stands as far under the one above as that one's rule has moved.
    if (const ListItem* above = index > 0 ? itemList_->row(index - 1) : nullptr)
        row.setY(above->y() + look_.rows.step.y + above->overrun());
}
