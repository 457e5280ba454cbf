/*
 * Builds a ranking window in a phone and a tablet layout, which differ only in the constants of a
 * Look. initPanel makes the headings, the frame and the list; setPanelData then copies a ranking
 * into rank_ and sets the row count, and the row callback reads rank_ by index.
 */
#include "view/tvtwar/KuaFu3v3StarRankPanel.h"

#include "components/Pick.h"
#include "lang/Texts.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    const char *background, *listGround;
    int title, teamHeader;
    Rect header, list;
    int headingSize;         // a plain field's 32, where the line between the title and the list holds it
    KuaFuRankRow::Look row;  // team, points
};
const Look phoneLook{
    .background = "panel522_442Bg",
    .listGround = "blackRectBg",
    .title = 20278,       // Pts Rank
    .teamHeader = 20279,  // Team
    .header = {26, 76, 470, 38},
    .list = {26, 116, 470, 290},
    .headingSize = 32,
    .row = {.columns = {{10, 4, 300, 32}, {310, 4, 160, 32}}, .height = 40, .textSize = 32},
};
const Look tabletLook{
    .background = "web308_314PanelBg",
    .listGround = "webBlackRectBg",
    .title = 20281,       // Celebs
    .teamHeader = 20282,  // Player
    .header = {14, 44, 280, 20},
    .list = {14, 66, 280, 230},
    .headingSize = 13,
    .row = {.columns = {{6, 3, 180, 20}, {186, 3, 90, 20}}, .height = 24, .textSize = 13},  // rows 24 apart
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr int pointsHeader = 20280;  // Pts

}  // namespace

void KuaFu3v3StarRankPanelBase::initPanel() {
    const Look& at = look();
    initBackground(at.background);
    setTitle(tr(at.title));
    showCloseBtn();
    KuaFuRankRow::addHeadings(this, at.row, at.header, {at.teamHeader, pointsHeader}, at.headingSize);
    addFrame(this, at.listGround, at.list);
    rows = KuaFuRankRow::addList(this, at.row, at.list,
                                 {this, [this](KuaFuRankRow& row, int i) {
                                      const KuaFuStarRankRow& team = rank_.at(std::size_t(i));
                                      // A rank "1" and a team "Foo" read "1.Foo" in the first
                                      // column; the points fill the second.
                                      row.setTexts({team.rank + "." + team.teamName, team.integral});
                                  }});
}

// Needs rows, so initPanel must have run. rank_ is replaced before the count is set: with a longer
// count over the old ranking, at() in the row callback would throw. An empty ranking gives a count
// of 0.
void KuaFu3v3StarRankPanelBase::setPanelData(const std::vector<KuaFuStarRankRow>& rank) {
    rank_ = rank;
    rows->setCount(int(rank_.size()));
}
