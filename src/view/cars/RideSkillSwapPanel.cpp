/*
 * Runs the window in which a skill item is used on one of the car's skills, for phone and tablet
 * alike through one base class. setData keeps the message and sets the row count, and fill then
 * gives each open skill's row the id of the item. A press on Use comes back to use, which sends
 * the skill and the item to the server. The window stays up until an answer with the right result
 * reaches itemUsed, which closes it.
 */
#include "view/cars/RideSkillSwapPanel.h"

#include <algorithm>

#include "components/Button.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/message/c2s/MycarCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/events/CarEvents.h"

namespace {

// The one result that closes the window; on others it stays open.
constexpr s16 itemUsedResult = 1;

// A dark bar: the quality colours of the names were lost on a blue one.
const RideSkillRow::Look phoneSwapRowLook{.ground = "blackRectBg",
                                          .buttonSkin = "huhangstartbtn",
                                          .size = {460, 130},
                                          .levelLine = {},
                                          .nameLine = {128, 48, 190, 34},
                                          .icon = {16, 17},
                                          .button = {320, 39},
                                          .textSize = 24,
                                          .levelCaption = 0,
                                          .levelWord = 0,
                                          .buttonText = 20320,  // Use
                                          .lockedText = 20321,  // Lv Car unlocked
                                          .divider = 5};        // in the middle of the gap
// Rows 72 high at a pitch of 76 leave gaps of 4, and a divider 2 above the row runs through the
// middle. The zero captions leave out the level line, so its empty box is not used.
const RideSkillRow::Look tabletSwapRowLook{.ground = nullptr,
                                           .buttonSkin = "webCommerceLittleBtnBg",
                                           .size = {270, 72},
                                           .levelLine = {},
                                           .nameLine = {70, 26, 130, 22},
                                           .icon = {6, 8},
                                           .button = {202, 23},
                                           .textSize = 13,
                                           .levelCaption = 0,
                                           .levelWord = 0,
                                           .buttonText = 20320,  // Use
                                           .lockedText = 20321,  // Lv Car unlocked
                                           .divider = 2};

// The third row ends at 92 + 2 * 140 + 130 = 502, within the area's lower edge at 510.
const RideSkillSwapPanelBase::Look phoneSwapLook{.background = "panel520_540Bg",
                                                 .area = "blackRectBg",
                                                 .areaBox = {20, 80, 480, 430},
                                                 .firstRow = {30, 92},
                                                 .pitch = 140,
                                                 .row = &phoneSwapRowLook};
// The third row ends at 52 + 2 * 76 + 72 = 276, within the area's lower edge at 286.
const RideSkillSwapPanelBase::Look tabletSwapLook{.background = "web308_314PanelBg",
                                                  .area = "webBlackRectBg",
                                                  .areaBox = {14, 46, 280, 240},
                                                  .firstRow = {19, 52},
                                                  .pitch = 76,
                                                  .row = &tabletSwapRowLook};

}  // namespace

// The two constructors differ in the look alone; the working of the window is in the base.
RideSkillSwapPanel::RideSkillSwapPanel() : RideSkillSwapPanelBase(phoneSwapLook) {}
WebRideSkillSwapPanel::WebRideSkillSwapPanel() : RideSkillSwapPanelBase(tabletSwapLook) {}

void RideSkillSwapPanelBase::initPanel() {
    initBackground(look_.background);
    setTitle(tr(20319));  // Skill
    showCloseBtn();
    addFrame(this, look_.area, look_.areaBox);
    rows =
        add(RowList<RideSkillRow>::create({.step = {0, look_.pitch}}, {.make = {this, &RideSkillSwapPanelBase::newRow},
                                                                       .fill = {this, &RideSkillSwapPanelBase::fill}}),
            look_.firstRow);
    // Listening begins once the rows are in place.
    NResponder::add(ApplicationCMD::CAR_SKILL_ITEM_USED, this, &RideSkillSwapPanelBase::itemUsed);
}

void RideSkillSwapPanelBase::itemUsed(const gc::GC_CAR_SKILL_ITEM_USE& answer) {
    // An answer can come after the player has closed the window, so it is closed only while it is
    // in show.
    if (answer.result == itemUsedResult && inShow()) close();
}

// Sets the background again for a showing, beyond the first time in initPanel.
void RideSkillSwapPanelBase::willShow() { initBackground(look_.background); }

Ref<RideSkillRow> RideSkillSwapPanelBase::newRow() {
    return make<RideSkillRow>(*look_.row, Callback<void(RideSkillRow*)>{this, &RideSkillSwapPanelBase::use});
}

void RideSkillSwapPanelBase::clear() {
    // The message goes with the rows, so the old item's id is not kept either.
    message_ = {};
    rows->setCount(0);
}

void RideSkillSwapPanelBase::setData(const gc::GC_CAR_SKILL_ITEM_PANAL& message) {
    message_ = message;
    // The sum is cut to ROWS, open skills first: 1 open and 3 locked show the open one and two
    // locked.
    rows->setCount(int(std::min(message_.skills.size() + message_.closedPlaces.size(), std::size_t(ROWS))));
}

void RideSkillSwapPanelBase::fill(RideSkillRow& row, int index) {
    const std::size_t at = std::size_t(index);
    row.setFirst(index == 0);
    if (at < message_.skills.size()) {
        row.setData(message_.skills[at], index + 1);
        // One item serves the whole window, so all open rows get the same id. It is set here
        // because the row's setData does not touch it, and without it Use would do nothing.
        row.itemId = message_.itemId;
        return;
    }
    // With 1 open skill, row 1 takes closedPlaces[0]. The row clears its own item id.
    row.setNotOpenData(message_.closedPlaces.at(at - message_.skills.size()));
}

void RideSkillSwapPanelBase::use(RideSkillRow* row) {
    // Both the skill and the item must be known before anything is sent; a locked place has
    // neither.
    if (row->skill() && row->itemId != 0) MycarCGMessage::CG_CAR_SKILL_ITEM_USE(row->skill()->skillId, row->itemId);
}
