/*
 * Shows one seat of the team in either of two layouts and passes the leader's wishes on through
 * the two callbacks. `build` makes all the parts once, and `setMember` then switches their
 * visibility and texts for each new state of the seat. The member itself is kept in the head item,
 * which `member()` reads, so taps and drops act on whoever sits there at that moment. A move can
 * come from the button or from a dropped head, and both end in the same callback.
 */
#include "view/groupbattle/MemberItemGrid.h"

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/touch/CursorManager.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/groupbattle/MemberItem.h"

namespace {

struct Look {
    const char *frame, *empty, *remove;
    const char *down, *up;  // the move button at the first seat and at the others; null for none
    double headSide;
    Point head, removeAt, moveAt;
    Align align;  // of the name and the level
    Rect name, level, leader, waiting;
    TextStyle::TextSize textSize;
    bool drags;
    int leaderText, waitingText, levelText;
};
// Without a `down` skin `build` makes no move button, so `moveButton` stays null on this layout
// and dragging takes its place.
const Look phoneLook{
    .frame = "touxiang",
    .empty = "groupBattleNoPeo",
    .remove = "groupBattleRemoveMemberBtn",
    .down = nullptr,
    .up = nullptr,
    .headSide = 100,
    .head = {15, 12},
    .removeAt = {92, -6},
    .moveAt = {},
    .align = Align::Center,
    .name = {-4, 126, 138, 24},
    .level = {-4, 150, 138, 24},
    .leader = {0, -28, 130, 24},
    .waiting = {0, 130, 130, 24},
    .textSize = 19,
    .drags = true,
    .leaderText = 20208,   // [Leader]
    .waitingText = 20209,  // Waiting…
    .levelText = 20210,    // Lv
};
const Look tabletLook{
    .frame = "webEmployeeHeadBg",
    .empty = "webGroupBattleNoPeo",
    .remove = "webGroupBattleRemoveMemberBtn",
    .down = "webGroupBattleDownBtn",
    .up = "webGroupBattleUpBtn",
    .headSide = 60,
    .head = {5, 5},
    .removeAt = {246, 21},
    .moveAt = {212, 21},
    .align = Align::Left,
    .name = {80, 8, 128, 22},
    .level = {80, 36, 64, 22},
    .leader = {144, 36, 96, 22},
    .waiting = {80, 22, 160, 22},
    .textSize = TextStyle::WEB_INFO_TEXT_SIZE,
    .drags = false,
    .leaderText = 10294,   // [Leader]
    .waitingText = 10295,  // Waiting to join…
    .levelText = 10284,    // Lv
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

// The first position after the leader's 0; its member gets the `down` skin, and later positions
// get `up`.
constexpr int firstSeat = 1;

}  // namespace

void MemberItemGrid::build() {
    const Look& at = look();
    ItemGrid::build();
    setBgBitmap(at.frame);
    empty_ = addPicture(this, at.empty, at.head);
    empty_->setWidth(at.headSide);
    empty_->setHeight(at.headSide);
    // The head is only created here; `setMember` puts it into the grid when the seat is taken.
    head_ = make<MemberItem>(at.headSide);
    name_ = addLabel(this, "", at.name, {.size = at.textSize(), .color = 0xFFFFFF, .align = at.align});
    level_ = addLabel(this, "", at.level, {.size = at.textSize(), .color = 0xFFE08A, .align = at.align});
    leaderMark = addLabel(this, tr(at.leaderText), at.leader,
                          {.size = at.textSize(), .color = 0xFFB000, .align = Align::Center});
    waiting = addLabel(this, tr(at.waitingText), at.waiting,
                       {.size = at.textSize(), .color = 0xC8C8C8, .align = Align::Center});
    removeButton = add(Button::create("",
                                      {this,
                                       [this] {
                                           // The member is looked up at the tap, not when the
                                           // button is built, since the seat changes hands and may
                                           // be empty.
                                           if (member()) actions_.remove(member()->charId);
                                       }},
                                      {.skin = at.remove}),
                       at.removeAt);
    if (at.down)
        moveButton = add(Button::create("", {this, [this] { actions_.move(); }}, {.skin = at.down}), at.moveAt);
}

// The same point at which `build` puts the picture of the empty seat.
Point MemberItemGrid::inset() const { return look().head; }

const std::optional<MissionTeamMateInfo>& MemberItemGrid::member() const { return head_->member(); }

void MemberItemGrid::setMember(const std::optional<MissionTeamMateInfo>& member, bool leading) {
    const Look& at = look();
    // The head takes the new member even when there is none, because `member()` reads from it and
    // would otherwise still report the one who left.
    head_->setMember(member, leading, at.drags);
    member ? setItem(head_) : clear();
    // The marks stand over the head that the seat takes, where a tap reaches them.
    for (Button* mark : {removeButton.get(), moveButton.get()})
        if (mark) setChildIndex(mark, numChildren() - 1);
    empty_->setVisible(!member);
    waiting->setVisible(!member);
    name_->setVisible(member.has_value());
    level_->setVisible(member.has_value());
    const bool leader = member && member->position == 0;
    leaderMark->setVisible(leader);
    // For a viewer who leads, position 0 shows the leader's mark without buttons, while positions
    // 1 and 2 can be removed and moved. Other viewers get no buttons on any seat.
    const bool managed = member && !leader && leading;
    removeButton->setVisible(managed);
    if (moveButton) {
        moveButton->setVisible(managed);
        if (managed) moveButton->setSkinClass(member->position == firstSeat ? at.down : at.up);
    }
    // An empty seat keeps its old name and level, which were hidden above.
    if (!member) return;
    name_->setText(member->name);
    level_->setText(tr(at.levelText) + std::to_string(member->companyLevel));  // Lv
}

/// Onto another member's seat, the leader's excepted.
void MemberItemGrid::touchUp(Event&) {
    const CursorManager* drag = CursorManager::getInstance();
    const auto dragged = cast<MemberItem>(drag->content.get());
    // The cast gives null for a drag of anything but a member's head. `member()` is tested before
    // its position is read, as the seat under the drop may be empty.
    if (!drag->item || !dragged || !dragged->member() || !member() || member()->position == 0) return;
    // A head dropped back on its own seat asks for no move.
    if (dragged->member()->charId == member()->charId) return;
    // The callback takes no seat or id; the drop decides only whether a move is asked for.
    actions_.move();
}
