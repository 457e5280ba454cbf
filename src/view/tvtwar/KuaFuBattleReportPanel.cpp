/*
 * Lists a team's match reports, with a link to the opponent and a button that asks for the replay.
 * Unlike a list fetched page by page, all reports are held in reports_ and the pager only moves
 * through them, so turning a page sends no request from here. build makes the rows and the pager;
 * setReportData stores the reports and hands their number to the pager, and each row is filled
 * from the report at the page's first index plus its own.
 */
#include "view/tvtwar/KuaFuBattleReportPanel.h"

#include <algorithm>

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "model/Battle3v3Model.h"
#include "net/message/c2s/SummitpkCGMessage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "utils/Joins.h"
#include "view/common/Labels.h"
#include "view/common/lists/RowPager.h"

namespace {

struct Look {
    const char *ground, *replaySkin, *buttonSkin;
    bool labelledReplay;  // or a picture alone
    Size row;
    double rowStep;
    bool badges;
    Rect badge, line, result;
    Point replay;
    const char* pointsGap;
    HeldRowPager::Look pages;
    Point pagesAt, myTeam;
    Rect world;
    int textSize;
};
const Look phoneLook{
    .ground = "blueRect",
    .replaySkin = "buttonshortRed",
    .buttonSkin = "huhangstartbtn",
    .labelledReplay = true,
    .row = {560, 66},
    .rowStep = 70,
    .badges = false,
    .badge = {},
    .line = {10, 4, 430, 30},
    .result = {10, 34, 430, 30},
    .replay = {454, 12},
    .pointsGap = " ",
    .pages = {.pager = {.page = {578, 440}, .slipWidth = 289, .nav = {}, .swiped = true}, .perPage = 6},
    .pagesAt = {10, 70},
    .myTeam = {20, 10},
    .world = {200, 20, 380, 32},
    .textSize = 20,
};
const Look tabletLook{
    .ground = "webBlueRect",
    .replaySkin = "webCeoBattleLookBattle",
    .buttonSkin = "webButtonRed",
    .labelledReplay = false,
    .row = {596, 36},
    .rowStep = 38,
    .badges = true,
    .badge = {4, 3, 30, 30},
    .line = {40, 8, 330, 20},
    .result = {374, 8, 170, 20},
    .replay = {556, 4},
    .pointsGap = "",
    .pages = {.pager = {.page = {}, .slipWidth = 0, .nav = {240, 272}, .swiped = false}, .perPage = 7},
    .pagesAt = {12, 44},
    .myTeam = {12, 8},
    .world = {120, 14, 400, 22},
    .textSize = 13,
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color lost = 0xFF3333, won = 0x00FF00, linkColor = 0x66CCFF;

}  // namespace

// Six on the phone, where rows 70 apart take 420 of the page's 440; seven on the tablet, where 7
// times 38 is 266 and nav stands at 272. A change to rowStep or perPage must keep this fit.
int KuaFuBattleReportPanel::itemMax() { return look().pages.perPage; }

bool KuaFuBattleReportItem::isEventTerminator() const { return !look().pages.pager.swiped; }

void KuaFuBattleReportItem::build() {
    const Look& at = look();
    addFrame(this, at.ground, {0, 0, at.row.width, at.row.height});
    // badge_ stays null on the phone, so setBattleReportData has to test it.
    if (at.badges) {
        badge_ = add(make<GameImage>(), at.badge.topLeft());
        badge_->setSize(at.badge.width, at.badge.height);
    }
    line = addLabel(this, "", at.line, {.size = at.textSize, .color = 0xFFFFFF, .touchable = true, .markup = true});
    // Reads mData at the tap, so one connection serves each report the row shows in turn.
    line->linkActivated.connect(this, [this](const std::string&) { SummitpkCGMessage::CG_TEAM_LOOK(mData.teamId); });
    result = addLabel(this, "", at.result, {.size = at.textSize, .markup = true});
    replay = add(Button::create(at.labelledReplay ? tr(20257) : "",  // Report
                                {this,
                                 [this] {
                                     SummitpkCGMessage::CG_LOOK_BATTLE_REPORT(
                                         mData.reportId, Battle3v3Model::BATTLE_BACK_TYPE, mData.serverType);
                                 }},
                                {.skin = at.replaySkin, .swipesItsPage = at.pages.pager.swiped}),
                 at.replay);
}

// The report is copied because the link and the replay button use its ids later. Names are escaped
// before they are put into markup, so that characters in them are not read as tags.
void KuaFuBattleReportItem::setBattleReportData(const KuaFuReport& report) {
    const Look& at = look();
    mData = report;
    if (badge_) badge_->setImagePath(PathProxy::getKuafu3v3DuiHui(report.teamSign));
    // With a bye there is no opponent: the line shows plain text without a link, and the replay
    // button is hidden.
    const bool bye = report.gameResult == LUNKONG;
    const std::string opponent = bye ? escapeMarkup(tr(20258))  // Bye
                                     : linked("team", colored(escapeMarkup(report.opponentName), linkColor));
    line->setMarkup(escapeMarkup(report.gameName) + " " + escapeMarkup(tr(20256)) + " " + opponent);  // Confront
    // Only LOSE counts as a defeat; any other result, a bye included, is shown as won, in green
    // and with a plus. A defeat with a giveResult of 20 ends in "-20", a win in "+20", with a
    // space before the sign on the phone only.
    const bool lose = report.gameResult == LOSE;
    const std::string outcome = tr(lose ? 20259 : 20261) + " " + tr(20260) + at.pointsGap + (lose ? "-" : "+") +
                                std::to_string(report.giveResult);  // Failed, Won, Pts
    result->setMarkup(colored(escapeMarkup(outcome), lose ? lost : won));
    replay->setVisible(!bye);
}

void KuaFuBattleReportPanel::build() {
    const Look& at = look();
    myTeam = add(Button::create(tr(20254), {this, [] { SummitpkCGMessage::CG_MY_TEAM(); }}, {.skin = at.buttonSkin}),
                 at.myTeam);  // My team
    world = addLabel(this, "", at.world, {.size = at.textSize, .color = 0xFFF100});
    rows = RowList<KuaFuBattleReportItem>::create(
        {.step = {0, at.rowStep}},
        {.make = {this, [] { return make<KuaFuBattleReportItem>(); }},
         .fill = {this, [this](KuaFuBattleReportItem& row, int i) {
                      // i counts within the page: if the page starts at report 6, row 2 shows
                      // report 8. The callback uses pager, which is created after rows, so no row
                      // may be filled before build has set it.
                      row.setBattleReportData(reports_.at(std::size_t(pager->firstOnPage() + i)));
                  }}});
    pager = add(HeldRowPager::create(at.pages, rows), at.pagesAt);
}

// Call it after build. The reports are stored before the pager learns their number, since filling
// a row reads them with at(). ShownPage::Kept asks the pager to stay on its page when a new list
// comes in.
void KuaFuBattleReportPanel::setReportData(const KuaFuReportList& list) {
    reports_ = list.reports;
    // Without a world the whole line is emptied, so that the label does not stand there alone.
    world->setText(list.world.empty() ? "" : Joins::words(tr(20255), list.world));  // Join World:
    pager->hold(int(reports_.size()), ShownPage::Kept);
}
