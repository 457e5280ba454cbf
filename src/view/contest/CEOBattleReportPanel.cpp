/*
 * Shows the games of one pairing, on phone and tablet, from two layout tables and one shared base.
 * expect() stores the pairing before its games are requested; the answer then reaches setData,
 * which turns the report into entries from the top down and sets the row count. The row list gets
 * its rows from makeRow and their contents from fillRow, which reads those entries. A replay
 * started from a row carries a callback that ends in backFromReplay, where the stored pairing is
 * used. initPanel has to run before setData, because it creates the row list and the info line.
 */
#include "view/contest/CEOBattleReportPanel.h"

#include <algorithm>

#include "components/Button.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/CEOBattleModel.h"
#include "net/message/s2c/CeowarGCMessage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "shell/constants/BattleType.h"
#include "view/common/Labels.h"
#include "view/contest/CEOBattleNameWithTips.h"
#include "view/contest/ContestRows.h"
#include "view/contest/ContestTexts.h"

namespace {

using namespace CEOBattleModel;
using namespace ContestTexts;

constexpr Color white = 0xFFFFFF, nameYellow = 0xFFFF00, linkBlue = 0x3A96C5;

// The panel and its rows keep references to this table, so it must outlive them, which its static
// storage ensures. Five rows at a step of 70 take 350 and fit the view's 356. link stays empty
// because button is true and build then makes no link.
const CEOBattleReportPanelBase::Look phoneLook{.background = "panel520_540Bg",
                                               .box = "blackRectBg",
                                               .infoFrame = "blueRect",
                                               .listBox = {20, 140, 480, 370},
                                               .infoBox = {20, 72, 480, 60},
                                               .info = {24, 84, 472, 40},
                                               .rows = {.step = {0, 70}, .view = {468, 356}},
                                               .rowsAt = {26, 148},
                                               .row = {.label = {0, 14, 70, 32},
                                                       .name = {72, 14, 216, 32},
                                                       .won = {290, 14, 60, 32},
                                                       .check = {352, 6},
                                                       .link = {},
                                                       .button = true,
                                                       .ruleY = 64,
                                                       .ruleLength = 460,
                                                       .textSize = 24},
                                               .textSize = 24,
                                               .clearsOnClose = false};
// Here button is false, so check stays empty and link is used. Five rows at a step of 35 end at
// 102 + 175 = 277, inside the box's 94 + 190 = 284; a larger step or ITEMS has to keep within
// that.
const CEOBattleReportPanelBase::Look tabletLook{.background = "web328_381PanelBg",
                                                .box = "webBlackRectBg",
                                                .infoFrame = "webBlueRect",
                                                .listBox = {14, 94, 300, 190},
                                                .infoBox = {14, 48, 300, 40},
                                                .info = {18, 58, 292, 22},
                                                .rows = {.step = {0, 35}},
                                                .rowsAt = {20, 102},
                                                .row = {.label = {0, 8, 40, 18},
                                                        .name = {42, 8, 130, 18},
                                                        .won = {174, 8, 40, 18},
                                                        .check = {},
                                                        .link = {216, 8, 70, 18},
                                                        .button = false,
                                                        .ruleY = 32,
                                                        .ruleLength = 288,
                                                        .textSize = 13},
                                                .textSize = 13,
                                                .clearsOnClose = true};

// Escaping comes before colouring: the other way round, the colour's own markup would be escaped
// too and show up as text.
std::string yellowName(const std::string& name) { return colored(escapeMarkup(name), nameYellow); }

}  // namespace

CEOBattleReportPanel::CEOBattleReportPanel() : CEOBattleReportPanelBase(phoneLook) {}
WebCEOBattleReportPanel::WebCEOBattleReportPanel() : CEOBattleReportPanelBase(tabletLook) {}

void CEOBattleReportPanelBase::ListItem::build() {
    const Look& look = look_;
    label_ = addLabel(this, "", look.label, {.size = look.textSize, .color = white});
    name_ = add(make<CEOBattleNameWithTips>(CEOBattleNameWithTips::Options{
                    .size = look.textSize, .width = look.name.width, .height = look.name.height}),
                look.name.topLeft());
    won_ = addLabel(this, tr(10025), look.won, {.size = look.textSize, .color = white});  // Won
    // Either check_ or link_ is made and the other stays null for the row's whole life, so later
    // code tests the pointer before using it.
    if (look.button) {
        check_ = add(Button::create(tr(10028), {this, &ListItem::lookGame},  // Check
                                    {.skin = "buttonshortRed", .size = look.textSize, .color = white}),
                     look.check);
    } else {
        link_ = addLabel(this, "", look.link,
                         {.size = look.textSize, .color = linkBlue, .touchable = true, .markup = true});
        ContestRequests::followLinks(link_, back_);
    }
    addRowRule(this, {0, look.ruleY}, look.ruleLength);
}

// No entry hides the whole row. A waiting game shows its number and the waiting text; a played one
// without a valid report id still shows its winner, with No Report on the tablet and no button on
// the phone.
void CEOBattleReportPanelBase::ListItem::setData(const std::optional<Entry>& entry) {
    entry_ = entry;
    setVisible(entry.has_value());
    if (!entry) return;
    // index counts from 0, so index 4 takes the fifth name in ROUND_LIST; at() throws if the list
    // is shorter.
    label_->setText(tr(10023) + ROUND_LIST.at(std::size_t(entry->index)));  // Rd
    const bool waits = !entry->game;
    won_->setVisible(!waits);
    // Hidden first and shown again below for a valid report id, so the early return for a waiting
    // game leaves no button from an earlier fill.
    if (check_) check_->setVisible(false);
    if (link_) link_->setVisible(!waits);
    if (waits) return name_->setHtmlText(escapeMarkup(tr(10026) + "..."));  // Waiting
    const CeoWarReportInfoData& game = *entry->game;
    name_->setData(game.winnerUUId, game.winnerName, {.before = "【", .after = "】", .color = nameYellow});
    const bool replays = getUUIDOk(game.reportId);
    if (check_) check_->setVisible(replays);
    if (link_) {
        link_->setMarkup(replays ? createGameLink(escapeMarkup(tr(10028)), game.reportId, BattleType::CEO_BATTLE_JIN_JJ)
                                 : escapeMarkup(tr(10027)));  // Check, No Report
    }
}

// entry_ goes along with the texts, so lookGame does nothing until the row is filled again.
void CEOBattleReportPanelBase::ListItem::clear() {
    entry_.reset();
    label_->setText("");
    if (link_) link_->setText("");
}

void CEOBattleReportPanelBase::ListItem::lookGame() {
    // Unlike the link, the button carries no report id, so the id is taken from the current entry
    // at the click and checked here.
    if (!entry_ || !entry_->game || !getUUIDOk(entry_->game->reportId)) return;
    ContestRequests::replay(entry_->game->reportId, back_);
}

void CEOBattleReportPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr(10022));  // Report
    showCloseBtn();
    addFrame(this, look.infoFrame, look.infoBox);
    addFrame(this, look.box, look.listBox);
    // This text stands until the first setData, which replaces the whole line.
    info_ = addLabel(this, tr(10024), look.info,  // Blue 2:2 Lazy
                     {.size = look.textSize, .color = white, .align = Align::Center, .markup = true});
    info_->setShrinkToFit(true);
    rows_ = add(RowList<ListItem>::create(look.rows, {.make = {this, &CEOBattleReportPanelBase::makeRow},
                                                      .fill = {this, &CEOBattleReportPanelBase::fillRow}}),
                look.rowsAt);
}

void CEOBattleReportPanelBase::willShow() { initBackground(look_.background); }

/// With every place, the games to come stand on top, numbered from 5 down; else the last game is on top.
void CEOBattleReportPanelBase::setData(const gc::GC_CEOWAR_GET_REPORT_LIST& report) {
    // Games past the fifth are dropped, so the score and the rows cover the same games.
    const int played = std::min(int(report.games.size()), ITEMS);
    const int shown = report.displayMode == 0 ? ITEMS : played;
    entries_.clear();
    for (int row = 0; row < shown; ++row) {
        // Row 0 gets the highest game. With two games played and displayMode 0, shown is 5 and the
        // rows hold games 4, 3, 2, 1, 0, the first three of them waiting; in another mode shown is
        // 2 and the rows hold 1 and 0.
        const int game = shown - 1 - row;
        entries_.push_back({game < played ? std::optional(report.games[std::size_t(game)]) : std::nullopt, game});
    }
    // Has to follow the loop: fillRow looks up entries_ by row, and at() throws for a row that has
    // no entry.
    rows_->setCount(shown);

    const bool first = getUUIDOk(report.user1UUId), second = getUUIDOk(report.user2UUId);
    const PairingScore score =
        getPairingScore(report.user1UUId, report.user2UUId, {report.games.begin(), report.games.begin() + played});
    // The score needs both players. With one valid id that name stands alone, and with none the
    // line becomes empty. Only the names are coloured, so the score keeps the label's white.
    std::string line;
    if (first && second) {
        line = yellowName(report.user1Name) + "  " + std::to_string(score.first) + ":" + std::to_string(score.second) +
               "  " + yellowName(report.user2Name);
    } else if (first) {
        line = yellowName(report.user1Name);
    } else if (second) {
        line = yellowName(report.user2Name);
    }
    info_->setMarkup(line);
}

Ref<CEOBattleReportPanelBase::ListItem> CEOBattleReportPanelBase::makeRow() {
    return make<ListItem>(look_.row, Callback<>{this, &CEOBattleReportPanelBase::backFromReplay});
}

void CEOBattleReportPanelBase::fillRow(ListItem& row, int index) { row.setData(entries_.at(std::size_t(index))); }

// pairing_ is read on the way back, not when the row was made, so older rows also lead to the
// pairing last given to expect().
void CEOBattleReportPanelBase::backFromReplay() { ContestRequests::backToPairing(pairing_); }

// The phone's look turns this off, so its rows keep their contents after closing.
void CEOBattleReportPanelBase::didClose() {
    if (!look_.clearsOnClose) return;
    for (const auto& row : rows_->rows()) row->clear();
}
