/*
 * Lays out one applicant's row as four text cells and up to two buttons, with places that differ
 * between phone and tablet. The constructor hands the row's part of the layout to ChamberRow, the
 * build step adds the buttons, and setData fills both, so it must come after the build.
 */
#include "view/chamber/AppliteItem.h"

#include "components/Pick.h"
#include "shell/GameConfig.h"

namespace {

struct ApplicantLook {
    ChamberRow::Look row;
    ButtonPlaces buttons;
    const char* buttonSkin;
};

const ApplicantLook phoneApplicantLook{
    .row = {.cells = {{{0, 4, 150, 30}}, {{150, 4, 90, 30}}, {{240, 4, 110, 30}}, {{350, 4, 175, 30}}},
            .textSize = 24,
            .line = "line",
            .linePlace = {0, 0},
            .turnsItsPage = true},
    // Drawn 80 wide, so that the two stand apart under the time and the second ends at the pages' window's 530.
    .buttons = {{{365, 35}, {450, 35}}, {85, 0}, 80},
    .buttonSkin = "buttonshortRed",
};
// The cells run on without gaps and end at 260 + 130 = 390, which leaves the buttons, from 395 on,
// beside them in the same line.
const ApplicantLook tabletApplicantLook{
    .row = {.cells = {{{0, 5, 120, 20}}, {{120, 5, 60, 20}}, {{180, 5, 80, 20}}, {{260, 5, 130, 20}}},
            .textSize = 14,
            .line = "webLine",
            .linePlace = {0, 28}},
    .buttons = {{{395, 4}, {465, 4}}, {70, 0}},
    .buttonSkin = "webCommerceLittleBtnBg",
};
const ApplicantLook& look() { return pickByTree(phoneApplicantLook, tabletApplicantLook); }

}  // namespace

const std::vector<RowCell>& AppliteItem::cells() { return look().row.cells; }

AppliteItem::AppliteItem() : ChamberRow(look().row) {}

void AppliteItem::build() {
    ChamberRow::build();
    const ApplicantLook& own = look();
    const std::string skin = own.buttonSkin;
    // One skin for each of the two button places, here the same.
    functions_ =
        make<FunctionButtons<CommerceMemberFuncInfoData>>(this, own.buttons, std::vector<std::string>{skin, skin});
}

void AppliteItem::setData(const CommerceApplyInfoData& applicant) {
    // The texts go in the order of the layout's cells: name, level, arena rank, time.
    setCells({applicant.name, "Lv." + std::to_string(applicant.level), std::to_string(applicant.arenaRank),
              applicant.applyTimeStr},
             0xFFFFFF);
    functions_->show(applicant.commerceMemberFuncInfoList);
}
