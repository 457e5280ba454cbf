/*
 * Shows a car's skills and locked places as rows and leads from a row to the skill's enhance
 * screen. A CAR_SKILL_LIST message reaches setData, which keeps a copy and sets the row count; the
 * row list then gets its rows from newRow and their contents from fill, which reads that copy. So
 * the copy has to be replaced before the count is set. The phone and tablet looks differ in
 * measures and also in the function that opens the enhance screen.
 */
#include "view/cars/RideSkillListView.h"

#include <algorithm>
#include <optional>

#include "components/Button.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "shell/GameConfig.h"
#include "shell/events/CarEvents.h"
#include "view/cars/IRideSkillStrengthen.h"
#include "view/cars/RideSkillRow.h"
#include "view/common/Labels.h"
#include "view/common/links/Doors.h"

namespace {

/// The enhance face slides in, then learns its skill.
void enhanceOnFace(int skillId) {
    // The id is handed over after the face is shown, and not at all if shown yields none.
    if (const auto face =
            Doors::shown<IRideSkillStrengthen>(FaceType::FACE_RIDE_SKILL_STRENGTHEN, {.move = Opening::Move::SlideOn}))
        face->setSkillId(skillId);
}

/// The enhance window takes the list's place.
void enhanceInWindow(int skillId) {
    if (const auto window = Doors::shown<IRideSkillStrengthen>(PanelType::PANEL_RIDE_SKILL_QIANGHUA))
        window->setSkillId(skillId);
}

// Rows 150 high at a pitch of 160 leave gaps of 10, so this look needs no dividing line.
const RideSkillRow::Look phoneSkillRowLook{.ground = "blueRect",
                                           .buttonSkin = "huhangstartbtn",
                                           .size = {540, 150},
                                           .levelLine = {130, 24, 260, 34},
                                           .nameLine = {130, 82, 260, 34},
                                           .icon = {18, 27},
                                           .button = {396, 49},
                                           .textSize = 24,
                                           .levelCaption = 20311,  // Skill
                                           .levelWord = 20312,     // Lv:
                                           .buttonText = 20310,    // Enhance
                                           .lockedText = 20313,    // Lv Car unlocked
                                           .divider = std::nullopt};
const RideSkillRow::Look tabletSkillRowLook{.ground = nullptr,
                                            .buttonSkin = "webButtonRed",
                                            .size = {290, 77},
                                            .levelLine = {70, 12, 150, 22},
                                            .nameLine = {70, 40, 150, 22},
                                            .icon = {6, 10},
                                            .button = {206, 24},
                                            .textSize = 13,
                                            .levelCaption = 10228,  // Skill
                                            .levelWord = 10229,     // Lv:
                                            .buttonText = 20310,    // Enhance
                                            .lockedText = 20313,    // Lv Car unlocked
                                            .divider = 1};

const RideSkillListView::Look phoneSkillListLook{.area = "blackRectBg",
                                                 .areaBox = {40, 110, 560, 500},
                                                 .firstRow = {50, 120},
                                                 .pitch = 160,
                                                 .row = &phoneSkillRowLook,
                                                 .enhance = &enhanceOnFace};
// Three rows from y 50 end at 50 + 3 * 77 = 281, inside the area, which ends at 289. A taller row
// or a larger pitch has to be checked against that.
const RideSkillListView::Look tabletSkillListLook{.area = "webBlackRectBg",
                                                  .areaBox = {14, 44, 300, 245},
                                                  .firstRow = {19, 50},
                                                  .pitch = 77,
                                                  .row = &tabletSkillRowLook,
                                                  .enhance = &enhanceInWindow};

}  // namespace

const RideSkillListView::Look& RideSkillListView::look() const {
    return pickByTree(phoneSkillListLook, tabletSkillListLook);
}

void RideSkillListView::build() {
    addFrame(this, look().area, look().areaBox);
    rows = add(RowList<RideSkillRow>::create({.step = {0, look().pitch}}, {.make = {this, &RideSkillListView::newRow},
                                                                           .fill = {this, &RideSkillListView::fill}}),
               look().firstRow);
    // Registered last, because setData works on rows.
    NResponder::add(ApplicationCMD::CAR_SKILL_LIST, this, &RideSkillListView::setData);
}

Ref<RideSkillRow> RideSkillListView::newRow() {
    // The callback passes the pressed row itself, so one handler serves all rows.
    return make<RideSkillRow>(*look().row, Callback<void(RideSkillRow*)>{this, &RideSkillListView::enhance});
}

void RideSkillListView::clear() {
    list_ = {};
    rows->setCount(0);
}

void RideSkillListView::setData(const gc::GC_CAR_SKILL_PANAL& list) {
    list_ = list;
    // Two open skills and two locked places make 4, cut to 3: the last locked place is dropped.
    // With three or more open skills no locked place shows.
    rows->setCount(int(std::min(list_.skills.size() + list_.closedPlaces.size(), std::size_t(ROWS))));
}

/// Open skills first, numbered from 1, then the locked places.
void RideSkillListView::fill(RideSkillRow& row, int index) {
    const std::size_t at = std::size_t(index);
    row.setFirst(index == 0);
    if (at < list_.skills.size()) return row.setData(list_.skills[at], index + 1);
    // Locked places are counted on from the open skills: with 2 open, row 2 takes closedPlaces[0].
    // The count set in setData keeps this index in range.
    row.setNotOpenData(list_.closedPlaces.at(at - list_.skills.size()));
}

void RideSkillListView::enhance(RideSkillRow* row) {
    // A locked place holds no skill, so it opens nothing.
    if (row->skill()) look().enhance(row->skill()->skillId);
}
