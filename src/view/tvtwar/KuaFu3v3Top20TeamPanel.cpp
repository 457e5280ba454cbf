#include "view/tvtwar/KuaFu3v3Top20TeamPanel.h"

#include "components/Pick.h"
#include "lang/Texts.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    const char *background, *listGround;
    Rect header, list, note;
    double rowHeight;
    Rect team, leader, points;  // in a row
    int textSize;
};
const Look phoneLook{
    .background = "panel520_540Bg",
    .listGround = "blackRectBg",
    .header = {30, 80, 460, 32},
    .list = {30, 116, 460, 330},
    .note = {30, 456, 460, 60},
    .rowHeight = 44,
    .team = {6, 6, 200, 32},
    .leader = {210, 6, 150, 32},
    .points = {360, 6, 96, 32},
    .textSize = 20,
};
const Look tabletLook{
    .background = "web328_381PanelBg",
    .listGround = "webBlackRectBg",
    .header = {16, 46, 296, 20},
    .list = {16, 68, 296, 230},
    .note = {16, 304, 296, 50},
    .rowHeight = 26,
    .team = {4, 4, 130, 20},
    .leader = {136, 4, 100, 20},
    .points = {236, 4, 56, 20},
    .textSize = 12,
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

class KuaFu3v3Top20TeamPanelBase::ListItem final : public Sprite {
public:
    void setData(const KuaFuSignTeam& team) {
        mNameTxt->setText(std::to_string(team.rank) + "." + team.teamName);
        mLeaderTxt->setText(team.teamLeaderName);
        mScoreTxt->setText(std::to_string(team.integral));
    }

    Ref<TextField> mNameTxt, mLeaderTxt, mScoreTxt;

private:
    void build() override {
        const Look& at = look();
        const Label text{.size = at.textSize, .color = 0xFFFFFF};
        mNameTxt = addLabel(this, "", at.team, text);
        mLeaderTxt = addLabel(this, "", at.leader, text);
        mScoreTxt = addLabel(this, "", at.points, {.size = at.textSize, .color = 0xFFFFFF, .align = Align::Center});
        add(make<Shape>())
            ->graphics()
            .beginFill(0xAAB4C8, 0.4)
            .drawRect(0, at.rowHeight - 1, at.list.width, 1)
            .endFill();
    }
};

// Dark, on the light ground of the window above the list.
constexpr Color headingInk = 0x8A4A00;

void KuaFu3v3Top20TeamPanelBase::initPanel() {
    const Look& at = look();
    initBackground(at.background);
    setTitle(tr(20291));  // Registered
    showCloseBtn();
    const Label heading{.size = at.textSize, .color = headingInk, .bold = true};
    const Point top = at.header.topLeft();
    addLabel(this, tr(20292), at.team.moved(top), heading);    // Team
    addLabel(this, tr(20293), at.leader.moved(top), heading);  // Leader
    addLabel(this, tr(20294), at.points.moved(top),
             {.size = at.textSize, .color = headingInk, .align = Align::Center, .bold = true});  // Pts
    addFrame(this, at.listGround, at.list);
    rows = add(RowList<ListItem>::create(
                   {.step = {0, at.rowHeight}, .view = {at.list.width, at.list.height}},
                   {.make = {this, [](int) { return make<ListItem>(); }},
                    .fill = {this, [this](ListItem& row, int i) { row.setData(teams_.at(std::size_t(i))); }}}),
               at.list.topLeft());
    // Dark, under the list on the light ground of the window.
    addLabel(this, tr(20295), at.note, {.size = at.textSize, .color = 0x5A3A1A, .multiline = true});  // Top 20 ...
}

void KuaFu3v3Top20TeamPanelBase::setPanelData(const KuaFuSignTeamList& list) {
    teams_ = list.teams;
    rows->setCount(int(teams_.size()));
    resetTitle(tr(list.kind == 0 ? 20296 : 20297));  // Qualified, Registered
}
