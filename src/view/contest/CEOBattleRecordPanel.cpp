/*
 * Lists the player's past pairings, last received first, with the score and a way to replay the
 * games, over a line of summary text. setData copies the message's matches in reverse and sets the
 * row count, and the row list calls fillRow, which hands one pairing to its ListItem. The phone
 * and the tablet share this code and differ by their Look tables: a row shows its games as picture
 * buttons on the phone and as links in a text field on the tablet. Both ways lead to a replay that
 * is given backToRecord as its callback.
 */
#include "view/contest/CEOBattleRecordPanel.h"

#include "components/Button.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/CEOBattleModel.h"
#include "net/message/s2c/CeowarGCMessage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/contest/CEOBattleNameWithTips.h"
#include "view/contest/ContestRequests.h"
#include "view/contest/ContestRows.h"
#include "view/contest/ContestTexts.h"

namespace {

using namespace CEOBattleModel;
using namespace ContestTexts;

constexpr Color white = 0xFFFFFF, headerInk = 0x351300;
constexpr int eliminationStage = 4, bracketStage = 6;

// A markStep above 0 selects the picture buttons, so links stays empty here. The view of 338 holds
// almost four rows of 85.
const CEOBattleRecordPanelBase::Look phoneLook{.background = "panel520_540Bg",
                                               .box = "blackRectBg",
                                               .infoFrame = "blueRect",
                                               .listBox = {20, 70, 480, 350},
                                               .infoBox = {20, 426, 480, 94},
                                               .header = {},
                                               .headerText = "",
                                               .headerSize = 24,
                                               .rows = {.step = {0, 85}, .view = {468, 338}, .first = {0, 5}},
                                               .rowsAt = {26, 76},
                                               .row = {.stage = {4, 4, 218, 32},
                                                       .score = {226, 0, 236, 32},
                                                       .name = {104, 44, 118, 32},
                                                       .prepare = {4, 44, 96, 32},
                                                       .marks = {226, 38},
                                                       .markStep = 48,
                                                       .links = {},
                                                       .nameColor = 0xD37537,
                                                       .ruleY = 80,
                                                       .ruleLength = 460,
                                                       .textSize = 20,
                                                       .stageBold = true},
                                               .info = {26, 434, 468, 0},
                                               .initialInfo = 10318,  // You ranked to Top 4 in Heaven
                                               .textSize = 24};
// The four column titles are one string, set apart by runs of spaces. They line up with the row's
// boxes at this font size and these title lengths, so a change to headerSize or to the columns
// means counting the spaces again. The zero prepare width and markStep switch off the phone's
// parts of a row.
const CEOBattleRecordPanelBase::Look tabletLook{.background = "web569_417PanelBg",
                                                .box = "webBlackRectBg",
                                                .infoFrame = "webBlueRect",
                                                .listBox = {14, 62, 541, 250},
                                                .infoBox = {14, 318, 541, 80},
                                                .header = {16, 42},
                                                .headerText = std::string(8, ' ') + "{0}" + std::string(21, ' ') +
                                                              "{1}" + std::string(12, ' ') + "{2}" +
                                                              std::string(6, ' ') + "{3}",
                                                .headerSize = 14,
                                                .rows = {.step = {0, 30}, .view = {533, 242}, .first = {0, 5}},
                                                .rowsAt = {18, 66},
                                                .row = {.stage = {0, 4, 150, 18},
                                                        .score = {260, 4, 50, 18},
                                                        .name = {154, 4, 104, 18},
                                                        .prepare = {},
                                                        .marks = {},
                                                        .markStep = 0,
                                                        .links = {316, 4, 214, 18},
                                                        .nameColor = std::nullopt,
                                                        .ruleY = 27,
                                                        .ruleLength = 530,
                                                        .textSize = 13,
                                                        .stageBold = false},
                                                .info = {20, 324, 529, 0},
                                                .initialInfo = 0,
                                                .textSize = 13};

// The list's name comes first, and two stages add to it. Step 2 of the elimination joins the list,
// tr(10099), "2" and tr(10140) in that order, while the bracket stage takes its wording from
// getGameStage. Other stages show the list's name alone.
std::string stageText(const CeoWarMyReportListInfoData& pairing) {
    const std::string list = getBang(pairing.warType);
    if (pairing.stage == eliminationStage)  // Elimination, Rd
        return Joins::words(list, Joins::words(tr(10099), Joins::words(std::to_string(pairing.stageStep), tr(10140))));
    if (pairing.stage == bracketStage) return Joins::words(list, getGameStage(pairing.stageStep));
    return list;
}

/// Of more than five games, the first five have their controls.
CeoWarMyReportListInfoData firstGames(CeoWarMyReportListInfoData pairing) {
    // The parameter is a copy, so cutting it leaves the caller's pairing whole, and the score can
    // still be taken from the full list. A list no longer than MARKS passes unchanged.
    if (pairing.reportIdList.size() > std::size_t(CEOBattleRecordPanelBase::MARKS))
        pairing.reportIdList.resize(CEOBattleRecordPanelBase::MARKS);
    return pairing;
}

}  // namespace

CEOBattleRecordPanel::CEOBattleRecordPanel() : CEOBattleRecordPanelBase(phoneLook) {}
WebCEOBattleRecordPanel::WebCEOBattleRecordPanel() : CEOBattleRecordPanelBase(tabletLook) {}

void CEOBattleRecordPanelBase::ListItem::build() {
    const Look& look = look_;
    // A stage box of height 0 would wrap its text. Both tables give a height, so the text stays on
    // one line and shrinks to fit.
    stage_ =
        addLabel(this, "", look.stage,
                 {.size = look.textSize, .color = white, .multiline = look.stage.height == 0, .bold = look.stageBold});
    if (look.stage.height > 0) stage_->setShrinkToFit(true);
    score_ = addLabel(this, "", look.score, {.size = look.textSize, .color = white, .markup = true});
    if (look.prepare.width > 0)
        addLabel(this, tr(10319), look.prepare, {.size = look.textSize, .color = white});  // Prepare
    // With both a width and a height the name gets a fixed box, in which a long name is cut in its
    // middle instead of running into the score.
    name_ = add(make<CEOBattleNameWithTips>(CEOBattleNameWithTips::Options{
                    .size = look.textSize, .width = look.name.width, .height = look.name.height}),
                look.name.topLeft());
    // This choice is made once, when the row is built. setData later tests links_ to learn which
    // kind of row it has, so links_ must stay null when the buttons are made.
    if (look.markStep > 0) {
        for (std::size_t i = 0; i < winMC_.size(); ++i) {
            // The button carries its own position, which lookGame uses to find the game. The third
            // one has index 2 and stands at 226 + 48 * 2 = 322.
            winMC_[i] = add(Button::create("", {this, &ListItem::lookGame}, {.skin = "ceoBattleWin", .index = int(i)}),
                            {look.marks.x + look.markStep * double(i), look.marks.y});
            winMC_[i]->setVisible(false);
        }
    } else {
        links_ =
            addLabel(this, "", look.links, {.size = look.textSize, .color = white, .touchable = true, .markup = true});
        ContestRequests::followLinks(links_, {this, &ContestRequests::backToRecord});
    }
    addRowRule(this, {0, look.ruleY}, look.ruleLength);
}

void CEOBattleRecordPanelBase::ListItem::setData(const CeoWarMyReportListInfoData& pairing) {
    const Look& look = look_;
    stage_->setText(stageText(pairing));
    // Without a colour, as on the tablet, the name keeps the white that is the default of its
    // options.
    name_->setData(pairing.opponentUUId, pairing.opponentName, {.color = look.nameColor});
    const CeoWarMyReportListInfoData shown = firstGames(pairing);
    // The score is taken from the whole pairing and the links from the shortened copy, so a long
    // pairing still shows its full result.
    if (links_) {
        score_->setMarkup(escapeMarkup(getWinNumStr(pairing).score));
        links_->setMarkup(getWinNumStr(shown).links);
        return;
    }
    // The label is plain text and is escaped, but the score from getIOSWinNumStr goes in as
    // mark-up. The tablet's score above is treated as plain text, so the two can't be swapped.
    score_->setMarkup(escapeMarkup(tr(10019)) + "  " + getIOSWinNumStr(pairing).score);  // Score
    // A row can be filled more than once, so the games of the previous pairing are dropped first.
    // With three games the buttons 0 to 2 show and the later ones are hidden, whatever they showed
    // before.
    games_.clear();
    for (const GameLink& game : getIOSWinNumStr(shown).games) games_.push_back(game.game);
    for (std::size_t i = 0; i < winMC_.size(); ++i) {
        winMC_[i]->setVisible(i < games_.size());
        // A result below 0 is drawn as lost, and 0 or more as won.
        if (i < games_.size()) winMC_[i]->setSkinClass(games_[i].result < 0 ? "ceoBattleLose" : "ceoBattleWin");
    }
}

void CEOBattleRecordPanelBase::ListItem::lookGame(Button* mark) {
    const std::size_t i = std::size_t(mark->index);
    // games_ can be shorter than the row of buttons, so an index past its end is ignored.
    if (i >= games_.size()) return;
    ContestRequests::replay(games_[i].reportId, {this, &ContestRequests::backToRecord});
}

// The frames are added before the header, the rows and the summary, so that these lie on top of
// them.
void CEOBattleRecordPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr(10016));  // My Result
    showCloseBtn();
    addFrame(this, look.box, look.listBox);
    addFrame(this, look.infoFrame, look.infoBox);
    // The phone's table has no header text, so no label is made for it.
    if (!look.headerText.empty()) {
        addLabel(this, StringUtil::format(look.headerText, tr(10017), tr(10018), tr(10019), tr(10022)),
                 {look.header.x, look.header.y},
                 {.size = look.headerSize, .color = headerInk, .bold = true});  // Match, ..., Report
    }
    // The list makes its rows through the first callback, with the row part of this panel's table,
    // and fills them through the second. fillRow therefore depends on pairings_ matching the count
    // given to the list.
    rows_ = add(RowList<ListItem>::create(look.rows, {.make = {this, [this] { return make<ListItem>(look_.row); }},
                                                      .fill = {this, &CEOBattleRecordPanelBase::fillRow}}),
                look.rowsAt);
    // The phone shows a text of its own here until setData replaces it, and an initialInfo of 0
    // leaves the line empty.
    info_ =
        addLabel(this, look.initialInfo ? tr(look.initialInfo) : "", look.info,
                 {.size = look.textSize, .color = white, .align = Align::Center, .multiline = true, .markup = true});
}

void CEOBattleRecordPanelBase::willShow() { initBackground(look_.background); }

void CEOBattleRecordPanelBase::setData(const gc::GC_CEOWAR_MY_REPORT_STAGE2& record) {
    // Matches A, B, C become C, B, A, so row 0 is the last one received. The copy lets rows be
    // filled after the message is gone, and it must be in place before setCount, since filling a
    // row reads from it.
    pairings_.assign(record.matches.rbegin(), record.matches.rend());
    rows_->setCount(int(pairings_.size()));
    // The message's text is set unescaped, so tags in it take effect.
    info_->setMarkup(record.info);
}

// An index outside the list makes at() throw instead of reading past the end.
void CEOBattleRecordPanelBase::fillRow(ListItem& row, int index) { row.setData(pairings_.at(std::size_t(index))); }
