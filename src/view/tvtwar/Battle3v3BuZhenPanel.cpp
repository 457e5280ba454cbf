/*
 * Shows nine secretaries in a 3 x 3 grid and turns a head dropped from one cell onto another into
 * a request to the server. initPanel builds the cells and files them by slot, and setPanelData
 * later fills them in that same slot order, so it must come after initPanel. A drop runs from
 * Grid::touchUp through the moved_ callback to the virtual move, whose override chooses the
 * message to send. Nothing on the grid changes at the drop itself.
 */
#include "view/tvtwar/Battle3v3BuZhenPanel.h"

#include <fmt/format.h>

#include "components/GameImage.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/SummitpkCGMessage.h"
#include "net/message/c2s/TvtwarCGMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/events/TvtwarEvents.h"
#include "shell/touch/CursorManager.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsPanel.h"

namespace {

// A cell is drawn 6 smaller than its step, so three take 3 * 94 + 2 * 6 = 294 of the ground's 306.
// The 6 left on either side put the first cell at 107 + 6 = 113 and 90 + 6 = 96.
const BuZhenPanelBase::Look phoneLook{
    .background = "panel520_540Bg",
    .gridGround = "touxiang_bg",
    .grid = {107, 90, 306, 306},
    .cell = 100,
    .firstCell = {113, 96},  // three cells of 94 and their gaps, centred on the ground
    .cellGround = false,
    .firstStrike = {40, 420, 440, 40},
    .strikeSize = 32,
    .textSize = 24,
    .tipWidth = 240,
};
// Here the cells take 3 * 60 + 2 * 6 = 192, which leaves 4 at the sides and 7 above and below the
// ground of 200 x 206: 54 + 4 = 58, 48 + 7 = 55.
const BuZhenPanelBase::Look tabletLook{
    .background = "web308_314PanelBg",
    .gridGround = "webtouxiang_bg",
    .grid = {54, 48, 200, 206},
    .cell = 66,
    .firstCell = {58, 55},  // three cells of 60 and their gaps, centred on the ground
    .cellGround = true,
    .firstStrike = {20, 270, 268, 22},
    .strikeSize = 14,  // at 32 the line under the grid, 22 high above the frame's foot, is cut through
    .textSize = 14,
    .tipWidth = 170,
};

/// Looked up by the tooltip, which both trees draw.
const BuZhenPanelBase::Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr const char* emptyHead = "kongTouxiang";

}  // namespace

void GridItem::build() {
    Item::build();
    // The whole cell takes the press, so that an empty one is picked up too.
    graphics().beginFill(0x000000, 0).drawRect(0, 0, side_, side_).endFill();
    picture_ = add(make<GameImage>());
    picture_->setSize(side_, side_);
}

// The data is kept even for an empty place, so mSecData has no value only until the first call.
// After that a headId of 0 marks the place as empty, and readers have to test both.
void GridItem::setItemData(const TvtSecInfoData& secretary) {
    mSecData = secretary;
    if (secretary.headId == 0) {
        picture_->dispose();
        picture_->setVisible(false);
        return;
    }
    picture_->setVisible(true);
    picture_->setImagePath(PathProxy::getSecretaryHeadPath(secretary.headId));
}

// The old tooltip goes first, so that moving onto an empty cell leaves none behind.
void GridItem::showTips(Event& event) {
    TipsPanel::getInstance()->hide();
    if (!mSecData || mSecData->headId == 0) return;
    const TvtSecInfoData& one = *mSecData;
    const int size = look().textSize;
    // The result is mark-up, so names and translated texts are escaped before they go in; the
    // numbers need no escaping.
    const std::string lines = fmt::format(
        "{}<br>{} {}{}<br>{}{}<br>{}{}<br>{}{}<br>{}{}", escapeMarkup(one.playerName),
        StringUtil::getMingGeQualityName(one.quality, escapeMarkup(one.secName), size), escapeMarkup(tr(20080)),
        one.secLevel, escapeMarkup(tr(20081)), escapeMarkup(one.skillName), escapeMarkup(tr(20082)), one.negotiation,
        escapeMarkup(tr(20083)), one.refute, escapeMarkup(tr(20084)), one.confidence);  // Lv, Skill, Negotiate, ...
    TipsPanel::getInstance()->show(lines, event.stagePoint, {.width = look().tipWidth});
}

void Grid::build() {
    ItemGrid::build();
    // The 6 is the gap between neighbours: a step of 100 gives a side of 94, a step of 66 one of
    // 60.
    const double side = look().cell - 6;
    // The cell's ground, its frame and its head cover one square.
    if (Bitmap* ground = getBg()) ground->setSize(side, side);
    addPicture(this, emptyHead)->setSize(side, side);
    setBgVisible(look().cellGround);
    mItem = make<GridItem>(side);
    setItem(mItem);
}

// Reads mItem, which build creates, so it can only be called on a built cell.
void Grid::setPosIndex(int slot) { mItem->posIndex = slot; }

void Grid::setGridData(const TvtSecInfoData& secretary) { mItem->setItemData(secretary); }

/// A head dropped here moves, unless it is this slot's own secretary or both slots are empty.
void Grid::touchUp(Event&) {
    const CursorManager* drag = CursorManager::getInstance();
    // The cast gives null when nothing is dragged or when the dragged item is of another kind, and
    // the drop is then ignored.
    const auto* from = dynamic_cast<const GridItem*>(drag->item.get());
    if (!from || !from->secretary()) return;
    const auto& here = mItem->secretary();
    if (here && here->secUUid == from->secretary()->secUUid) return;
    // Both numbers are formation slots, not places on the screen.
    moved_(from->posIndex, posIndex());
}

void BuZhenPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr(20078));  // Deploy
    showCloseBtn();
    addFrame(this, look.gridGround, look.grid);
    for (int place = 0; place < 9; ++place) {
        // Place 5, for example, is column 2 of row 1: on the phones it stands at (113 + 200, 96 +
        // 100) = (313, 196) and holds slot 1.
        const int slot = INDEXS.at(std::size_t(place));
        const auto cell = add(make<Grid>(Callback<void(int, int)>(this, &BuZhenPanelBase::move)),
                              look.firstCell + Point{look.cell * (place % 3), look.cell * (place / 3)});
        cell->index = place;
        cell->setPosIndex(slot);
        mGrids.at(std::size_t(slot)) = cell;
    }
    // The label is made for both kinds of panel; where showsFirstStrike is false it stays empty.
    mXianGongTxt = addLabel(this, "", look.firstStrike, {.size = look.strikeSize});
    // Both kinds of panel listen, but the type test lets only the `PANEL_3V3_BU_ZHEN` one close.
    NResponder::add(ApplicationCMD::TVT_LEAVE_TEAM, this, [this] {
        if (inShow() && panelType() == PanelType::PANEL_3V3_BU_ZHEN) close();
    });
}

void BuZhenPanelBase::setPanelData(int firstStrike, const std::vector<TvtSecInfoData>& cells) {
    if (showsFirstStrike()) mXianGongTxt->setText(tr(20079) + std::to_string(firstStrike));  // 1st Str.:
    // Stops at the shorter of the two: entries past the ninth are dropped, and slots past the end
    // of a short list keep what they showed.
    for (std::size_t slot = 0; slot < cells.size() && slot < mGrids.size(); ++slot)
        mGrids[slot]->setGridData(cells[slot]);
}

void Battle3v3BuZhenPanelBase::move(int fromSlot, int toSlot) {
    TvtwarCGMessage::CG_CHANGE_SEC_IN_ARRAY(fromSlot, toSlot);
}

// The base keeps a reference to the look, so it must outlive the panel; the namespace-scope looks
// do.
Battle3v3BuZhenPanel::Battle3v3BuZhenPanel() : Battle3v3BuZhenPanelBase(PanelType::PANEL_3V3_BU_ZHEN, phoneLook) {}
WebBattle3v3BuZhenPanel::WebBattle3v3BuZhenPanel()
    : Battle3v3BuZhenPanelBase(PanelType::PANEL_3V3_BU_ZHEN, tabletLook) {}

void KuaFu3v3BuZhenPanelBase::move(int fromSlot, int toSlot) {
    SummitpkCGMessage::CG_SUMMIT_CHANGE_SEC_IN_ARRAY(fromSlot, toSlot);
}

KuaFu3v3BuZhenPanel::KuaFu3v3BuZhenPanel() : KuaFu3v3BuZhenPanelBase(PanelType::PANEL_KUA_FU_3V3_BU_ZHEN, phoneLook) {}
WebKuaFu3v3BuZhenPanel::WebKuaFu3v3BuZhenPanel()
    : KuaFu3v3BuZhenPanelBase(PanelType::PANEL_KUA_FU_3V3_BU_ZHEN, tabletLook) {}
