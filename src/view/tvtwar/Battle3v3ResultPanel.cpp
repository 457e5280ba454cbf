/*
 * Shows the outcome of a 3v3 fight with a row of gains for each rewarded player, and sends the
 * player on when the window is left. `initContent` builds the title, a fixed set of rows and the
 * buttons; `setData` then fills the rows and stores the back type, which `leave` reads later to
 * choose its request. The rows therefore have to exist before `setData` runs. The two trees share
 * all of this and differ by their Look.
 */
#include "view/tvtwar/Battle3v3ResultPanel.h"

#include <cmath>

#include "lang/Texts.h"
#include "model/Battle3v3Model.h"
#include "net/message/c2s/SummitpkCGMessage.h"
#include "net/message/c2s/TvtwarCGMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "shell/NResponder.h"
#include "shell/events/BattleEvents.h"
#include "utils/ColorUtil.h"
#include "utils/FilterUtil.h"
#include "utils/Joins.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tips/TipsPanel.h"

namespace {

/// A frame so much narrower than another, the same in its middle.
BattleOutcomePanel::Look narrowed(const BattleOutcomePanel::Look& wide, double by) {
    // Positions move left by half of what the width loses, which keeps their distance from the
    // middle: with `by` = 48 the frame is 48 narrower and each point shifts by -24. Heights and
    // whatever else the Look holds stay as copied, so a further position in it would need a line
    // of its own here.
    BattleOutcomePanel::Look narrow = wide;
    const Point shift{-by / 2, 0};
    narrow.size.width -= by;
    narrow.winEffect = wide.winEffect + shift;
    narrow.loseEffect = wide.loseEffect + shift;
    for (std::size_t i = 0; i < narrow.fireworks.size(); ++i) narrow.fireworks[i] = wide.fireworks[i] + shift;
    narrow.replay = wide.replay + shift;
    narrow.ok = wide.ok + shift;
    return narrow;
}
/// The 3v3 result's buttons keep the buttons' own ink.
BattleOutcomePanel::Look inButtonsInk(BattleOutcomePanel::Look look) {
    look.buttonInk = ColorUtil::DefaultButtonTextColor;
    return look;
}
// A margin from each edge of the screen.
const BattleOutcomePanel::Look phoneFrame = inButtonsInk(narrowed(BattleOutcomePanel::Look::phone, 48));
const BattleOutcomePanel::Look tabletFrame = inButtonsInk(BattleOutcomePanel::Look::tablet);

// `frame` refers to `phoneFrame` instead of copying it, and the panel and its rows keep references
// to this Look in turn, so both have to outlive every panel. At namespace scope they do.
const Battle3v3ResultPanelBase::Look phoneLook{
    .frame = phoneFrame,
    .titleY = 15,
    .titleHeight = 36,
    .titleSize = 24,
    .rows = {166, 66},
    .rowHeight = 68,
    .name = {0, 0, 405, 30},
    .values = {0, 32},  // under the name, each after the one before it
    .valueGap = 14,
    .textSize = 24,
    .exp = "yueliIcon",
    .honour = "shengWang",
    .points = "battle3v3JiFen",
    .streak = "battle3v3LianSheng",
};
const Battle3v3ResultPanelBase::Look tabletLook{
    .frame = tabletFrame,
    .titleY = 10,
    .titleHeight = 20,
    .titleSize = 14,
    .rows = {185, 70},
    .rowHeight = 34,
    .name = {0, 6, 110, 20},
    .values = {110, 6},  // beside the name
    .valueGap = 12,
    .textSize = 12,
    .exp = "yueliIcon",
    .honour = "webLittleShengWangBg",
    .points = "webBattle3v3JiFen",
    .streak = "webBattle3v3LianSheng",
};

constexpr Color valueColor = 0x00FF00;
constexpr double iconGap = 3, titleWidth = 520;

}  // namespace

Battle3v3ResultPanelBase::Battle3v3ResultPanelBase(const Look& look)
    : BattleOutcomePanel(PanelType::PANEL_3V3_RESULT, look.frame), look_(look) {}

void Battle3v3ResultPanelBase::initContent() {
    const Look& look = look_;
    // The window's title, in a window title's look and place at this window's size: 520 wide, centred on the frame.
    const Rect title{std::floor((look.frame.size.width - titleWidth) / 2), look.titleY, titleWidth, look.titleHeight};
    addLabel(this, tr(20113), title,
             {.size = look.titleSize, .color = 0xFFFFFF, .align = Align::Center, .bold = true})  // Got reward
        ->setFilters(FilterUtil::getPureEdgeFilter());
    // Row i stands at `rows.y` + i * `rowHeight`: 66, 134 and 202 on the phone.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = add(make<Row>(look), look.rows + Point{0, look.rowHeight * double(i)});
    addButtons();
}

void Battle3v3ResultPanelBase::setData(const BattleResult& result, int backFaceType) {
    backFaceType_ = backFaceType;
    playOutcome(result.won());
    const auto& bonuses = result.teamBonusList;
    // The loop runs over the rows, not the bonuses, so a fourth bonus would be dropped, and two
    // bonuses fill rows 0 and 1 and hide row 2. Visibility is set both ways, so that a row hidden
    // for one result comes back for a fuller one.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->setVisible(i < bonuses.size());
        if (i < bonuses.size()) rows[i]->setData(bonuses[i]);
    }
}

void Battle3v3ResultPanelBase::replayed() { NResponder::dispatch(ApplicationCMD::BATTLE_3V3_REPLAY); }

/// OK, a press beside the buttons and every close by the frame leave the battle.
void Battle3v3ResultPanelBase::leave() {
    Doors::home();
    // 0 is what `backFaceType_` starts with and stands for no back type; testing it first keeps it
    // from matching even if `BATTLE_BACK_TYPE` is 0 as well. Every value but the matching one asks
    // for the local lobby's teams.
    if (backFaceType_ != 0 && backFaceType_ == Battle3v3Model::BATTLE_BACK_TYPE) {
        SummitpkCGMessage::CG_MY_TEAM_BATTLE_REPORT();
    } else {
        TvtwarCGMessage::CG_OTHER_TEAM_LIST();
    }
}

void Battle3v3ResultPanelBase::Row::build() {
    const Look& look = look_;
    name = addLabel(this, "", look.name, {.size = look.textSize, .color = 0xFFFFFF});
    // The order has to be that of `amounts` in `setData`, since an icon and its number are paired
    // by index alone. All four start at the same place here; `setData` spreads them.
    const char* pictures[] = {look.exp, look.honour, look.points, look.streak};
    for (std::size_t k = 0; k < values.size(); ++k) {
        icons[k] = addPicture(this, pictures[k], look.values);
        values[k] = addLabel(this, "", {look.values.x, look.values.y}, {.size = look.textSize, .color = valueColor});
    }
}

void Battle3v3ResultPanelBase::Row::setData(const BattleResult::TeamBonus& bonus) {
    const Look& look = look_;
    name->setText(Joins::caption(bonus.playerName));
    const int amounts[] = {bonus.exp, bonus.honour, bonus.points, bonus.winStreak};
    // A long amount moves the ones after it along, so that none is cut short.
    double x = look.values.x;
    // The text goes in before its width is read, as the next icon's place depends on it. With an
    // icon 20 wide and a text 40 wide, the phone's first value stands at 0 + 20 + 3 = 23 and the
    // second icon at 23 + 40 + 14 = 77.
    for (std::size_t k = 0; k < values.size(); ++k) {
        icons[k]->setPosition({x, look.values.y});
        values[k]->setText(std::to_string(amounts[k]));
        values[k]->setPosition({x + icons[k]->width() + iconGap, look.values.y});
        x = values[k]->x() + values[k]->width() + look.valueGap;
    }
}

Battle3v3ResultPanel::Battle3v3ResultPanel() : Battle3v3ResultPanelBase(phoneLook) {}

// Only the phone's panel hides the tips as it opens; the tablet's keeps the base's `willShow`.
void Battle3v3ResultPanel::willShow() {
    TipsPanel::getInstance()->hide();
    Battle3v3ResultPanelBase::willShow();
}

WebBattle3v3ResultPanel::WebBattle3v3ResultPanel() : Battle3v3ResultPanelBase(tabletLook) {}
