/*
 * Shows a player's contest games as scrolling rows under four headings, with a block of summary
 * text and a close button below. The phone and tablet classes add nothing but their look, a table
 * of sizes, skins and positions that the shared base and its rows read. initPanel builds the row
 * list and the info field, so it has to run before setData, which uses both. setData copies the
 * games out of the server's message and sets the row count; the list then gets its rows filled
 * through fillRow. A row remembers the id of its game's report, which a tap hands to
 * ContestRequests for the replay.
 */
#include "view/contest/CEOBattleHaiXuanMyRecordPanel.h"

#include "components/Button.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/CEOBattleModel.h"
#include "net/message/s2c/CeowarGCMessage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "shell/constants/BattleType.h"
#include "utils/Joins.h"
#include "view/common/Labels.h"
#include "view/contest/CEOBattleNameWithTips.h"
#include "view/contest/ContestRequests.h"
#include "view/contest/ContestRows.h"
#include "view/contest/ContestTexts.h"

namespace {

using namespace CEOBattleModel;
using namespace ContestTexts;

constexpr Color white = 0xFFFFFF, headerInk = 0x351300, lostRed = 0xFF0000, wonGreen = 0x00FF00;

// The panel and its rows keep references to a look rather than copies, so it must outlive them,
// hence an object at namespace scope. Row rectangles count from the row's corner and headers from
// the panel's: the name column begins at 26 + 186 = 212, near its header at 200. The view ends at
// 106 + 288 = 394, inside the list box, which ends at 400.
const CEOBattleHaiXuanMyRecordPanelBase::Look phoneLook{
    .background = "panel520_540Bg",
    .box = "blackRectBg",
    .listBox = {20, 100, 480, 300},
    .infoBox = {20, 406, 480, 66},
    .headers = {{{40, 66}, {200, 66}, {328, 66}, {414, 66}}},
    .headerSize = 24,
    .rows = {.step = {0, 55}, .view = {468, 288}, .first = {0, 1}},
    .rowsAt = {26, 106},
    .row = {.label = {0, 8, 184, 32},  // a day's round whole at 0.82 of 24
            .name = {186, 8, 158, 32},
            .score = {346, 8, 52, 32},
            .mark = {408, 2},
            .result = {},
            .marks = true,
            .ruleY = 50,
            .ruleLength = 460,
            .textSize = 24},
    .info = {24, 410, 472, 0},
    .textSize = 24,
    .closeSkin = "huhangstartbtn",
    .closeAt = {200, 478}};
// With marks false the rows build the result word, so mark stays empty here as result does on the
// phone. Rows step by 27 in a view of 202, which shows seven whole ones and a part of the eighth;
// a change of step or text size has to keep the rule at 24 inside the step.
const CEOBattleHaiXuanMyRecordPanelBase::Look tabletLook{.background = "web328_381PanelBg",
                                                         .box = "webBlackRectBg",
                                                         .listBox = {14, 62, 300, 210},
                                                         .infoBox = {14, 278, 300, 50},
                                                         .headers = {{{34, 42}, {128, 42}, {208, 42}, {250, 42}}},
                                                         .headerSize = 14,
                                                         .rows = {.step = {0, 27}, .view = {292, 202}, .first = {0, 1}},
                                                         .rowsAt = {18, 66},
                                                         .row = {.label = {0, 3, 104, 18},
                                                                 .name = {106, 3, 92, 18},
                                                                 .score = {200, 3, 40, 18},
                                                                 .mark = {},
                                                                 .result = {244, 3, 46, 18},
                                                                 .marks = false,
                                                                 .ruleY = 24,
                                                                 .ruleLength = 290,
                                                                 .textSize = 13},
                                                         .info = {18, 282, 292, 0},
                                                         .textSize = 13,
                                                         .closeSkin = "webButtonRed",
                                                         .closeAt = {120, 336}};

/// A game with no opponent, or none reported, is a bye.
int resultOf(const CeoWarMyReportListInfoData& game) {
    // The test for an empty list has to come before front(), which is undefined on an empty
    // vector. Of several reports the first alone decides the result.
    if (!getUUIDOk(game.opponentUUId) || game.reportIdList.empty()) return REPORT_RESULT_NONE;
    return game.reportIdList.front().result;
}

}  // namespace

CEOBattleHaiXuanMyRecordPanel::CEOBattleHaiXuanMyRecordPanel() : CEOBattleHaiXuanMyRecordPanelBase(phoneLook) {}
WebCEOBattleHaiXuanMyRecordPanel::WebCEOBattleHaiXuanMyRecordPanel() : CEOBattleHaiXuanMyRecordPanelBase(tabletLook) {}

// Creates either winMC_ or result_, depending on the look, and leaves the other empty. setData
// tells the two layouts apart by whether winMC_ is set, so a row must not get both.
void CEOBattleHaiXuanMyRecordPanelBase::ListItem::build() {
    const Look& look = look_;
    label_ = addLabel(this, "", look.label, {.size = look.textSize, .color = white});
    // The round's text is joined from several translated words and may be wider than its column;
    // it shrinks rather than running into the name.
    label_->setShrinkToFit(true);
    name_ = add(make<CEOBattleNameWithTips>(CEOBattleNameWithTips::Options{
                    .size = look.textSize, .width = look.name.width, .height = look.name.height}),
                look.name.topLeft());
    score_ = addLabel(this, "", look.score, {.size = look.textSize, .color = white});
    if (look.marks) {
        winMC_ = add(Button::create("", {this, &ListItem::lookGame}, {.skin = "ceoBattleWin"}), look.mark);
    } else {
        result_ =
            addLabel(this, "", look.result, {.size = look.textSize, .color = white, .touchable = true, .markup = true});
        // On this layout the tap lands on a link inside the text, so the field itself has to pass
        // links on. The phone's mark goes through lookGame instead; both routes name backToPhase
        // as the callback.
        ContestRequests::followLinks(result_, {this, &ContestRequests::backToPhase});
    }
    addRowRule(this, {0, look.ruleY}, look.ruleLength);
}

// Sets all that depends on the game, including colour and report, so that a row filled a second
// time shows nothing of its former game.
void CEOBattleHaiXuanMyRecordPanelBase::ListItem::setData(const CeoWarMyReportListInfoData& game) {
    // The step goes in front of text 10140: a stageStep of 3 gives "3" followed by that word,
    // after the daily label and the name that getBang returns.
    label_->setText(Joins::words(
        tr(10112),
        Joins::words(getBang(game.warType), Joins::words(std::to_string(game.stageStep), tr(10140)))));  // Daily, Rd
    name_->setData(game.opponentUUId, game.opponentName);
    // A result below zero is a loss and turns red; the rest, byes included, stay white.
    const int result = resultOf(game);
    const Color color = result < 0 ? lostRed : white;
    score_->setText(getGameScoreStr(result));
    score_->setTextColor(color);
    // Cleared before the test, or a row reused for a bye would still replay its previous game. A
    // result other than REPORT_RESULT_NONE means that resultOf found a report, so front() has an
    // element to return.
    report_.reset();
    if (result != REPORT_RESULT_NONE) report_ = game.reportIdList.front().reportId;
    // The phone's row is finished here. A result that is not negative takes the win mark, and the
    // lines below would use result_, which this layout never creates.
    if (winMC_) return winMC_->setSkinClass(result < 0 ? "ceoBattleLose" : "ceoBattleWin");
    // The word is escaped because it becomes part of a markup string, where a special character
    // would be read as a tag. It becomes a link when there is a report to replay, and is plain
    // coloured text otherwise.
    const std::string word = escapeMarkup(getGameResultStr(result));
    result_->setMarkup(colored(report_ ? createGameLink(word, *report_, BattleType::CEO_BATTLE_TAO_TAI) : word, color));
}

void CEOBattleHaiXuanMyRecordPanelBase::ListItem::lookGame() {
    // The mark can be tapped on a bye too; with no report the tap does nothing.
    if (report_) ContestRequests::replay(*report_, {this, &ContestRequests::backToPhase});
}

void CEOBattleHaiXuanMyRecordPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr(10016));  // My Result
    showCloseBtn();
    addFrame(this, look.box, look.listBox);
    addFrame(this, look.box, look.infoBox);
    // Text ids in column order, matched by index with the look's four header points; the loop runs
    // over the points, so both arrays must keep the same length.
    constexpr int headers[] = {10017, 10018, 10019, 10020};  // Match, Opponent, Score, Result
    for (std::size_t i = 0; i < look.headers.size(); ++i) {
        addLabel(this, tr(headers[i]), {look.headers[i].x, look.headers[i].y},
                 {.size = look.headerSize, .color = headerInk, .bold = true});
    }
    // The rows are made from look_.row, to which they keep a reference; this holds because the
    // look outlives the panel.
    rows_ = add(RowList<ListItem>::create(look.rows, {.make = {this, [this] { return make<ListItem>(look_.row); }},
                                                      .fill = {this, &CEOBattleHaiXuanMyRecordPanelBase::fillRow}}),
                look.rowsAt);
    info_ =
        addLabel(this, "", look.info,
                 {.size = look.textSize, .color = white, .align = Align::Center, .multiline = true, .markup = true});
    add(Button::create(tr(10111), {this, [this] { close(); }},  // Close
                       {.skin = look.closeSkin, .size = look.textSize, .color = white}),
        look.closeAt);
}

void CEOBattleHaiXuanMyRecordPanelBase::willShow() { initBackground(look_.background); }

void CEOBattleHaiXuanMyRecordPanelBase::setData(const gc::GC_CEOWAR_MY_REPORT_STAGE1& record) {
    // Copied in reverse, so games 1, 2, 3 of the message become rows 3, 2, 1. The panel owns the
    // copy, since rows may be filled after the message is gone, and it must be complete before
    // setCount, because fillRow reads it.
    games_.assign(record.matches.rbegin(), record.matches.rend());
    rows_->setCount(int(games_.size()));
    // A resultFlag of 1 colours the summary red and any other value green. The summary is escaped
    // to appear as plain text, on a line above the detail.
    info_->setMarkup(
        colored(escapeMarkup(record.summary), record.resultFlag == 1 ? lostRed : wonGreen, {.size = look_.textSize}) +
        "<br>" + record.detail);
}

// The index refers to games_ in its reversed order; at() throws if the row count and games_ ever
// disagree.
void CEOBattleHaiXuanMyRecordPanelBase::fillRow(ListItem& row, int index) {
    row.setData(games_.at(std::size_t(index)));
}
