/*
 * Lists the players who ask to join and lets the leader approve or refuse each, or refuse all.
 * setShenHeData stores the applicants and sets the row count; the row list then fills its rows
 * from that store by index. The buttons only send messages: nothing leaves the list and the count
 * does not drop until setShenHeData is called again.
 */
#include "view/tvtwar/KuaFu3v3ShenHePanel.h"

#include "components/Button.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/SummitpkCGMessage.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "utils/Joins.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    const char *background, *listGround, *ignoreSkin, *rowSkin;
    Rect count;
    Point ignoreAll;
    Rect list;
    double rowHeight;
    Rect name, info;  // in a row
    Point approve, refuse;
    int textSize;
};
// The phone's buttons stand side by side, the tablet's one above the other.
const Look phoneLook{
    .background = "panel520_540Bg",
    .listGround = "blackRectBg",
    .ignoreSkin = "huhangbtnBg",
    .rowSkin = "buttonshortRed",
    .count = {30, 84, 300, 32},
    .ignoreAll = {350, 76},
    .list = {30, 136, 460, 370},
    .rowHeight = 74,
    .name = {8, 4, 250, 30},
    .info = {8, 38, 260, 30},
    .approve = {270, 14},
    .refuse = {366, 14},
    .textSize = 22,
};
const Look tabletLook{
    .background = "web328_381PanelBg",
    .listGround = "webBlackRectBg",
    .ignoreSkin = "webCommerceLittleBtnBg",
    .rowSkin = "webCommerceLittleBtnBg",
    .count = {16, 48, 220, 22},
    .ignoreAll = {246, 46},
    .list = {16, 76, 296, 286},
    .rowHeight = 62,
    .name = {6, 6, 200, 20},
    .info = {6, 32, 210, 20},
    .approve = {226, 4},
    .refuse = {226, 32},
    .textSize = 13,
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void KuaFu3v3ShenHePanelBase::initPanel() {
    const Look& at = look();
    initBackground(at.background);
    setTitle(tr(20271));  // Verify
    showCloseBtn();
    // On the light ground of the window in both trees. At 32 the line does not hold the phone's 300 beside Ignore all.
    count = addLabel(this, "", at.count, {.size = at.textSize, .bold = true});
    ignoreAll = add(Button::create(tr(20272),  // Ignore all
                                   {this,
                                    [this] {
                                        // Tests the count the server gave, not the rows shown, and
                                        // sends nothing when no request waits.
                                        if (requests > 0) SummitpkCGMessage::CG_APPLAY_REFUSE_ALL();
                                    }},
                                   {.skin = at.ignoreSkin}),
                    at.ignoreAll);  // Ignore all
    addFrame(this, at.listGround, at.list);
    // The view is 370 / 74 = 5 rows high on the phone and about four and a half (286 / 62) on the
    // tablet.
    rows = add(RowList<ListItem>::create(
                   {.step = {0, at.rowHeight}, .view = {at.list.width, at.list.height}},
                   {.make = {this, [] { return make<ListItem>(); }},
                    .fill = {this, [this](ListItem& row, int i) { row.setData(applicants_.at(std::size_t(i))); }}}),
               at.list.topLeft());
    // Starts with a count of 0 and no rows. It needs both the label and the list, so it ends the
    // set-up.
    setShenHeData({});
}

void KuaFu3v3ShenHePanelBase::setShenHeData(const KuaFuReviewData& review) {
    requests = review.count;
    count->setText(tr(20273) + std::to_string(review.count) + tr(20274));  // Currently, verification request(s)
    // Replaced before the count is set, because the fill callback reads this vector and at()
    // throws for an index beyond it.
    applicants_ = review.applicants;
    rows->setCount(int(applicants_.size()));
}

void KuaFu3v3ShenHePanelBase::ListItem::build() {
    const Look& at = look();
    name = addLabel(this, "", at.name, {.size = at.textSize, .color = 0xFFF100});
    info = addLabel(this, "", at.info, {.size = at.textSize, .color = 0xFFFFFF});
    const ButtonOptions button{.skin = at.rowSkin};
    // Both buttons read mData at the click, so a row filled anew acts on the applicant it shows
    // now.
    approve =
        add(Button::create(tr(20275), {this, [this] { SummitpkCGMessage::CG_APPLAY_APPLAY(mData.roleId); }}, button),
            at.approve);  // Approve
    refuse =
        add(Button::create(tr(20276), {this, [this] { SummitpkCGMessage::CG_APPLAY_REFUSE(mData.roleId); }}, button),
            at.refuse);  // Refuse
    // A separator inside the row's own height: on the phone it covers 73 to 74.
    add(make<Shape>())->graphics().beginFill(0xAAB4C8, 0.4).drawRect(0, at.rowHeight - 1, at.list.width, 1).endFill();
}

void KuaFu3v3ShenHePanelBase::ListItem::setData(const KuaFuApplicant& applicant) {
    // A copy, so the row keeps its applicant when the panel's vector is replaced.
    mData = applicant;
    name->setText(applicant.roleName);
    // Level 30 and rank 12 give "Lv.30", then the caption, then 12.
    info->setText(Joins::words(Joins::words("Lv." + std::to_string(applicant.level), tr(20277)),
                               std::to_string(applicant.rank)));  // Arena Rank
}
