#include "view/tvtwar/KuaFu3v3StarRankPanel.h"

#include "components/Pick.h"
#include "lang/Texts.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    const char *background, *listGround;
    int title, teamHeader;
    Rect header, list;
    double rowHeight;
    Rect team, points;  // in a row
    int textSize;
};
const Look phoneLook{
    .background = "panel522_442Bg",
    .listGround = "blackRectBg",
    .title = 20278,       // Pts Rank
    .teamHeader = 20279,  // Team
    .header = {26, 78, 470, 32},
    .list = {26, 116, 470, 290},
    .rowHeight = 40,
    .team = {10, 4, 300, 32},
    .points = {310, 4, 160, 32},
    .textSize = 22,
};
const Look tabletLook{
    .background = "web308_314PanelBg",
    .listGround = "webBlackRectBg",
    .title = 20281,       // Celebs
    .teamHeader = 20282,  // Player
    .header = {14, 44, 280, 20},
    .list = {14, 66, 280, 230},
    .rowHeight = 24,
    .team = {6, 3, 180, 20},
    .points = {186, 3, 90, 20},
    .textSize = 13,
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

class KuaFu3v3StarRankPanelBase::ListItem final : public Sprite {
public:
    void setData(const KuaFuStarRankRow& row) {
        team->setText(row.rank + "." + row.teamName);
        points->setText(row.integral);
    }

    Ref<TextField> team, points;

private:
    void build() override {
        const Look& at = look();
        team = addLabel(this, "", at.team, {.size = at.textSize, .color = 0xFFFFFF});
        points = addLabel(this, "", at.points, {.size = at.textSize, .color = 0xFFFFFF, .align = Align::Center});
        add(make<Shape>())
            ->graphics()
            .beginFill(0xAAB4C8, 0.4)
            .drawRect(0, at.rowHeight - 1, at.list.width, 1)
            .endFill();
    }
};

// Dark, on the light ground of the window above the list.
constexpr Color headingInk = 0x8A4A00;

void KuaFu3v3StarRankPanelBase::initPanel() {
    const Look& at = look();
    initBackground(at.background);
    setTitle(tr(at.title));
    showCloseBtn();
    const Point top = at.header.topLeft();
    addLabel(this, tr(at.teamHeader), at.team.moved(top), {.size = at.textSize, .color = headingInk, .bold = true});
    addLabel(this, tr(20280), at.points.moved(top),
             {.size = at.textSize, .color = headingInk, .align = Align::Center, .bold = true});  // Pts
    addFrame(this, at.listGround, at.list);
    rows = add(RowList<ListItem>::create(
                   {.step = {0, at.rowHeight}, .view = {at.list.width, at.list.height}},
                   {.make = {this, [](int) { return make<ListItem>(); }},
                    .fill = {this, [this](ListItem& row, int i) { row.setData(rank_.at(std::size_t(i))); }}}),
               at.list.topLeft());
}

void KuaFu3v3StarRankPanelBase::setPanelData(const std::vector<KuaFuStarRankRow>& rank) {
    rank_ = rank;
    rows->setCount(int(rank_.size()));
}
