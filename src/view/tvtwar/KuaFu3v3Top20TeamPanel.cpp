/*
 * Lists teams with leader and points in a phone or tablet layout, above a fixed note. initPanel
 * builds everything once, with a title that stands until the first data; setPanelData then stores
 * the teams, sets the row count and picks the title by the list's kind. The row callback reads the
 * stored teams by index.
 */
#include "view/tvtwar/KuaFu3v3Top20TeamPanel.h"

#include "components/Pick.h"
#include "lang/Texts.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    const char *background, *listGround;
    Rect header, list, note;
    int headingSize;         // a plain field's 32, where the line between the title and the list holds it
    KuaFuRankRow::Look row;  // team, leader, points
};
const Look phoneLook{
    .background = "panel520_540Bg",
    .listGround = "blackRectBg",
    .header = {30, 76, 460, 38},
    .list = {30, 116, 460, 330},
    .note = {30, 456, 460, 60},
    .headingSize = 32,
    .row = {.columns = {{6, 6, 200, 32}, {210, 6, 150, 32}, {360, 6, 96, 32}},
            .height = 44,
            .textSize = 20,
            .centresLast = true},
};
const Look tabletLook{
    .background = "web328_381PanelBg",
    .listGround = "webBlackRectBg",
    .header = {16, 46, 296, 20},
    .list = {16, 68, 296, 230},
    .note = {16, 304, 296, 50},
    .headingSize = 12,
    .row = {.columns = {{4, 4, 130, 20}, {136, 4, 100, 20}, {236, 4, 56, 20}},
            .height = 26,
            .textSize = 12,
            .centresLast = true},
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr int teamHeader = 20292, leaderHeader = 20293, pointsHeader = 20294;  // Team, Leader, Pts

}  // namespace

void KuaFu3v3Top20TeamPanelBase::initPanel() {
    const Look& at = look();
    initBackground(at.background);
    setTitle(tr(20291));  // Registered
    showCloseBtn();
    // The headings, the three columns of the row's Look and the texts given to setTexts go by
    // position, so a change of order must be made in all three.
    KuaFuRankRow::addHeadings(this, at.row, at.header, {teamHeader, leaderHeader, pointsHeader}, at.headingSize);
    addFrame(this, at.listGround, at.list);
    rows = KuaFuRankRow::addList(this, at.row, at.list,
                                 {this, [this](KuaFuRankRow& row, int i) {
                                      const KuaFuSignTeam& team = teams_.at(std::size_t(i));
                                      // Rank and points are numbers here and are turned into text:
                                      // rank 3 and team "Foo" read "3.Foo".
                                      row.setTexts({std::to_string(team.rank) + "." + team.teamName,
                                                    team.teamLeaderName, std::to_string(team.integral)});
                                  }});
    // A plain field's black under the list, at the rows' size: at 32 its box would not hold it.
    addLabel(this, tr(20295), at.note, {.size = at.row.textSize, .multiline = true});  // Top 20 ...
}

// Call it after initPanel, which creates rows. The teams are stored before the count is set,
// because the row callback looks them up with at(). Kind 0 gives the title for qualified teams,
// any other kind the one for registered teams.
void KuaFu3v3Top20TeamPanelBase::setPanelData(const KuaFuSignTeamList& list) {
    teams_ = list.teams;
    rows->setCount(int(teams_.size()));
    resetTitle(tr(list.kind == 0 ? 20296 : 20297));  // Qualified, Registered
}
