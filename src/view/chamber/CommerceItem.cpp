/*
 * Shows one chamber as a row of text cells with function buttons and a mark for an application
 * already made. CommerceList can fill an existing row again, so setData sets each part anew, the
 * mark's visibility included. A tapped button sends its function through FunctionButtons, which
 * then runs the callback given to the constructor. The mark and the first button share a place,
 * and setData decides which of them has it.
 */
#include "view/chamber/CommerceItem.h"

#include <fmt/format.h>

#include "components/Pick.h"
#include "lang/Texts.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

struct ItemLook {
    ChamberRow::Look row;
    ButtonPlaces places;
    const char* skin;
};

// The cells and the heads over them stand as plain fields do, from the left of their columns.
constexpr Align left = Align::Left;

const ItemLook phoneLook{
    .row = {.cells = {{{0, 0, 70, 30}, left},
                      {{70, 0, 160, 30}, left},
                      {{230, 0, 120, 30}, left},
                      {{350, 0, 70, 30}, left},
                      {{420, 0, 100, 30}, left}},
            .textSize = 24,
            .turnsItsPage = true},
    .places = {.at = {{350, 29}, {445, 29}}, .pitch = {95, 0}, .width = 85},  // the second ends with the 530 in view
    .skin = "buttonshortRed",
};
const ItemLook tabletLook{
    .row = {.cells = {{{0, 2, 50, 20}, left},
                      {{50, 2, 130, 20}, left},
                      {{180, 2, 100, 20}, left},
                      {{280, 2, 45, 20}, left},
                      {{325, 2, 65, 20}, left}},
            .textSize = 14},
    .places = {.at = {{395, 3}, {465, 3}}, .pitch = {70, 0}},
    .skin = "webCommerceLittleBtnBg",
};
const ItemLook& look() { return pickByTree(phoneLook, tabletLook); }

constexpr s32 appliedKind = 701;
constexpr Color appliedInk = 0x808080;

}  // namespace

// CommerceList lays out its heads by these cells, so a changed column moves head and text
// together.
const std::vector<RowCell>& CommerceItem::cells() { return look().row.cells; }

CommerceItem::CommerceItem(Callback<> afterTap) : ChamberRow(look().row), afterTap_(std::move(afterTap)) {}

void CommerceItem::build() {
    ChamberRow::build();
    const ItemLook& own = look();
    functions_ = make<FunctionButtons<CommerceFuncInfoData>>(this, own.places,
                                                             std::vector<std::string>{own.skin, own.skin}, afterTap_);
    const Point first = own.places[0];
    appliedMark_ = addLabel(this, tr("has_applied"), {first.x, first.y + 4, 88, 30},  // Applied
                            {.size = own.row.textSize, .color = appliedInk, .align = Align::Center});
    appliedMark_->setVisible(false);
}

void CommerceItem::setData(const SimpleCommerceInfoData& chamber) {
    chamberId_ = chamber.uuid;
    setCells({std::to_string(chamber.rank), chamber.name, chamber.leaderName, std::to_string(chamber.level),
              fmt::format("{}/{}", chamber.curMemberNum, chamber.curMemberMax)},
             0xFFFFFF);
    const auto& functions = chamber.commerceFuncInfoList;
    // show sizes the slots to the functions, so slots[0] exists unless the list is empty, though
    // it may hold no button.
    functions_->show(functions);
    const ButtonSlots& slots = functions_->slots();
    // A single function that can be used moves to the second place and leaves the first to the
    // mark, on the phone from x 350 to 445. The next show places the button afresh, so the move
    // doesn't carry over.
    if (functions.size() == 1) {
        appliedMark_->setVisible(functions[0].typeId == appliedKind);
        if (slots[0]) slots[0]->setPosition(look().places[1]);
    } else {
        // With two or more functions the mark stands in for a first one that can't be used. With
        // none it is hidden, and the test for empty keeps slots[0] from being read.
        appliedMark_->setVisible(!functions.empty() && !slots[0]);
    }
}
