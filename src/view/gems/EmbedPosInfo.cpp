/*
 * Shows the six gem positions of a secretary's watch and turns the player's moves on them into
 * requests to the server. setData() keeps her id and sends for the positions, and refreshPos()
 * puts the answer into the cells. The cells report drops, double taps and reset taps by callback,
 * and the handlers add the kept id. A drop or a removal changes no cell here; that is left to the
 * next refreshPos(). The phone's class adds a selected position with its details.
 */
#include "view/gems/EmbedPosInfo.h"

#include <algorithm>

#include "components/DeviceLook.h"
#include "lang/Texts.h"
#include "model/BagModelLocator.h"
#include "net/message/c2s/DiamondCGMessage.h"
#include "net/message/data/CommonItem.h"
#include "utils/ColorUtil.h"
#include "utils/Joins.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/gems/IGemSuccinctPanel.h"

struct EmbedPosInfoBase::Look {
    const char* watch;
    double watchX;
    Point firstCell;
    Size pitch;
    Rect noWatch;
    int textSize;
};

namespace {

constexpr s16 towardsPosition = 0;

}  // namespace

template <class Cell>
void EmbedPosInfoBase::layOut(const Look& look) {
    addPicture(this, look.watch, {look.watchX, 0});
    noWatch_ = addLabel(this, tr("no_equip"), look.noWatch,  // No equipment
                        {.size = look.textSize, .color = 0xFFFFFF, .align = Align::Center, .bold = true});
    // All that belongs to the positions goes on this layer, so showWatch() can swap it for the "no
    // equipment" text in one step; the watch picture stays outside it.
    posLayer_ = add(make<Sprite>());
    for (int i = 0; i < ITEMS; ++i) {
        // Two columns, filled row by row: position 3 on the phone is at (331, 1 + 147), which is
        // (331, 148).
        const Point place = look.firstCell + Point{look.pitch.width * (i % 2), look.pitch.height * (i / 2)};
        EmbedPosItemGridBase* cell = cells_.emplace_back(posLayer_->add(make<Cell>(i), place));
        cell->dropped = {this, &EmbedPosInfoBase::inlay};
        cell->doubleTapped = {this, &EmbedPosInfoBase::takeOut};
        cell->resetTapped = {this, &EmbedPosInfoBase::openReset};
    }
}

void EmbedPosInfo::build() {
    layOut<EmbedPosItemGrid>({"iosshoubiaoBg", 83, {0, 1}, {331, 147}, {93, 113, 225, 36}, 24});
    details_ = addLabel(posLayer_, "", {93, 15, 225, 220}, {.size = 24, .multiline = true});
    for (const auto& cell : cells_) cell->tapped = {this, &EmbedPosInfo::select};
}

void WebEmbedPosInfo::build() {
    const int textSize = deviceLook().text.content;
    layOut<WebEmbedPosItemGrid>({"webshoubiaoBg", 0, {12, 18}, {270, 128}, {72, 147, 200, 26}, textSize});
    const auto rules = make<Shape>();
    // Index 0 puts the rules behind the cells that layOut() has already added. They are 128 apart,
    // the same as the row pitch above, and must change with it.
    posLayer_->addChildAt(rules, 0);
    for (const double y : {40, 168, 296}) rules->graphics().lineStyle(1, 0xFFFFFF, 0.4).moveTo(43, y).lineTo(319, y);
}

void EmbedPosInfoBase::setData(Long secretaryId) {
    secretaryId_ = secretaryId;
    // The local bag tells at once whether she wears a watch, so the layer is right before the
    // reply.
    showWatch(bool(BagModelLocator::getInstance()->getSecretaryEquip(secretaryId, EquipSlot::watch)));
    DiamondCGMessage::CG_DIAMOND_PACKAGE_PANNEL(secretaryId);
}

void EmbedPosInfoBase::showWatch(bool worn) {
    posLayer_->setVisible(worn);
    noWatch_->setVisible(!worn);
}

void EmbedPosInfoBase::refreshPos(int openPositions, const std::vector<DiamondInfo>& gems) {
    for (const auto& cell : cells_) {
        const auto gem = std::ranges::find(gems, cell->index, &DiamondInfo::position);
        // With 4 open positions, 0 to 3 are enabled. This must come before setData(), as the next
        // line reads enable() and leaves a locked position empty even if the list has a gem for
        // it.
        cell->setEnable(cell->index < openPositions);
        cell->setData(cell->enable() && gem != gems.end() ? &*gem : nullptr);
    }
}

void EmbedPosInfoBase::inlay(const IItem& gem, int position) {
    // The gem is named by its bag and its index there. For an inlaid gem, asItem() gives
    // GemItem::inlaidBagId and its position.
    DiamondCGMessage::CG_SWAP_DIAMOND(s16(gem.getbagId()), s16(gem.itemBagIndex), secretaryId_, s16(position),
                                      towardsPosition);
}

void EmbedPosInfoBase::takeOut(int position) { DiamondCGMessage::CG_UNMOUNT_DIAMOND(secretaryId_, position); }

void EmbedPosInfoBase::openReset(int position) {
    if (const auto panel = Doors::shown<IGemSuccinctPanel>(PanelType::PANEL_SUCCINCT_GEM))
        panel->setData(secretaryId_, position);
}

void EmbedPosInfo::refreshPos(int openPositions, const std::vector<DiamondInfo>& gems) {
    EmbedPosInfoBase::refreshPos(openPositions, gems);
    // The cells stand in order of position, so the first with a gem is the lowest. Each refresh
    // selects anew; without gems, position 0 is passed just to clear the ring and the details.
    const auto lowest = std::ranges::find_if(cells_, [](const auto& cell) { return cell->getData().has_value(); });
    select(lowest == cells_.end() ? 0 : (*lowest)->index);
}

void EmbedPosInfo::select(int position) {
    // The ring is taken from all cells before the early return, so at most one has it and an empty
    // position leaves none.
    for (const auto& cell : cells_) ColorUtil::removeColorRing(cell->getBg());
    const auto& gem = cells_.at(position)->getData();
    details_->setVisible(gem.has_value());
    if (!gem) return;
    ColorUtil::addColorRing(cells_[position]->getBg());
    std::string text = lettered(inQualityColor(gem->name, gem->rarityId), {.size = 28}) + "<br>";
    text += gemAttributeLines(*gem, " +");
    if (gem->price > 0)
        text += colored(Joins::words(tr("sell_price"), std::to_string(gem->price)), 0xFFFF00);  // Price:
    details_->setMarkup(text);
}
