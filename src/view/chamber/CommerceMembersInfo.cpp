/*
 * Shows the own chamber's members one page at a time, with applyMsg asking for a page and setData
 * taking the reply. The pager decides whether a reply is accepted; an accepted one replaces
 * members_, from which fillRow then fills the rows by index. The tablet adds a frame and column
 * heads, which the phone's table leaves out.
 */
#include "view/chamber/CommerceMembersInfo.h"

#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "net/message/s2c/CommerceGCMessage.h"
#include "shell/GameConfig.h"
#include "view/chamber/CommerceMemberItem.h"
#include "view/common/Labels.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/RowPager.h"

namespace {

struct Look {
    ServedRowPager::Look pages;
    Point place;
    const char* frame;
    Rect frameBox;
};

const Look phoneLook{
    .pages = {.pager = {.page = {530, 680}, .slipWidth = 70, .rowStep = 78, .swiped = true},
              .stale = StaleReply::DropUnlessNoPages},
    .place = {58, 180},
    .frame = nullptr,
    .frameBox = {},
};
const Look tabletLook{
    .pages = {.pager = {.rowStep = 27, .rows = {15, 127}, .nav = {220, 423}, .navBold = true},
              .stale = StaleReply::DropUnlessNoPages},
    .place = {},
    .frame = "webBlackRectBg",
    .frameBox = {10, 96, 545, 322},
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr int headSize = 16;
constexpr Color headInk = 0xFFF3D6;

}  // namespace

void CommerceMembersInfo::build() {
    const Look& own = look();
    if (own.frame) {
        addFrame(this, own.frame, own.frameBox);
        addColumnHeads(this, {15, 102}, CommerceMemberItem::cells(),
                       {tr("member_list"), tr(444), tr("position"), tr("jing_ji_chang_rank"),
                        tr("today_total_contribute"), tr("total_contribution"), tr("login_in")},
                       headSize, headInk);  // Member, Lv, Position, Arena Rank, Daily, Total, Login
    }
    // The pager is handed this list as it is created, so the list has to be made first.
    rows_ = RowList<CommerceMemberItem>::create(
        {.step = {0, own.pages.pager.rowStep}},
        {.make = {this, [] { return make<CommerceMemberItem>(); }}, .fill = {this, &CommerceMembersInfo::fillRow}});
    pages_ =
        add(ServedRowPager::create(
                own.pages, rows_, Callback<void(int)>{forever, &CommerceCGMessage::CG_SHOW_SELF_COMMERCE_MEMBER_PANEL}),
            own.place);
}

void CommerceMembersInfo::setData(const gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL& reply) {
    // A refused reply returns before members_ changes, so the entries held still belong to the
    // page shown.
    if (!pages_->accept(reply.page, reply.pageCount)) return;
    // Stored before show, because fillRow looks entries up here with at(), which throws on an
    // index past the end.
    members_ = reply.members;
    pages_->show(int(members_.size()));
}

void CommerceMembersInfo::fillRow(CommerceMemberItem& row, int index) { row.setData(members_.at(std::size_t(index))); }

void CommerceMembersInfo::clear() {
    pages_->clear();
    members_.clear();
}

// A negative current page is raised to 0: with page 2 current, false asks for 2 and true for 0.
void CommerceMembersInfo::applyMsg(bool firstPage) {
    CommerceCGMessage::CG_SHOW_SELF_COMMERCE_MEMBER_PANEL(firstPage ? 0 : std::max(0, pages_->current()));
}
