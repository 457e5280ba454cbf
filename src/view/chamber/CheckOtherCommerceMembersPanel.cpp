/*
 * Shows another chamber's members in a paged list. A reply enters through setData, which stores
 * the chamber's id and the page's members and then has the pager show them; the row list calls
 * back into fillRow for each row. Turning a page goes through askPage, which sends the stored id,
 * and the answer comes in through setData again.
 */
#include "view/chamber/CheckOtherCommerceMembersPanel.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "net/message/s2c/CommerceGCMessage.h"
#include "view/chamber/OtherMemberItem.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/RowPager.h"

namespace {

const CheckOtherCommerceMembersBase::Look phoneLook{
    .background = "panel520_540Bg",
    .textSize = 24,
    .frame = "blackRectBg",
    .frameBox = {35, 76, 450, 376},
    .heads = {45, 84},
    .rankHead = 0,
    .pagesPlace = {45, 130},
    .pages =
        {.pager = {.page = {430, 300}, .slipWidth = 140, .rowStep = 35, .barRise = 10, .swiped = true, .barHeight = 20},
         .stale = StaleReply::ShowAndRebuildFirst},
    .asksChamberOnClose = false,
};
// The pager's places count from pagesPlace: the navigator's {83, 198} added to {17, 80} gives
// {100, 278} in the window.
const CheckOtherCommerceMembersBase::Look tabletLook{
    .background = "web308_314PanelBg",
    .textSize = 14,
    .frame = "webBlackRectBg",
    .frameBox = {12, 50, 284, 222},
    .heads = {17, 56},
    .rankHead = 210,  // Rank
    .pagesPlace = {17, 80},
    // The navigator at {100, 278} of the window, on its cream.
    .pages = {.pager = {.rowStep = 20, .nav = {83, 198}, .navInk = 0x5A3A1A, .navBold = true},
              .stale = StaleReply::ShowAndRebuildFirst},
    .asksChamberOnClose = true,
};

constexpr Point checkButton{197, 462};
constexpr Color headInk = 0xFFF3D6;

}  // namespace

void CheckOtherCommerceMembersBase::initPanel() {
    initBackground(look_.background);
    setTitle(tr("check_other_member"));  // Member
    // On the phone this callback sends nothing; on the tablet it requests the chamber screen.
    showCloseBtn({this, [this] {
                      if (look_.asksChamberOnClose) CommerceCGMessage::CG_CLICK_COMMERCE_PANEL();
                  }});
    addFrame(this, look_.frame, look_.frameBox);
    addColumnHeads(this, look_.heads, OtherMemberItem::cells(),
                   {tr("member_list"), tr(444), tr("position"),
                    look_.rankHead ? tr(look_.rankHead) : tr("jing_ji_chang_rank")},  // Member, Lv, Position, Rank
                   look_.textSize, headInk);
    rows_ = RowList<OtherMemberItem>::create({.step = {0, look_.pages.pager.rowStep}},
                                             {.make = {this, [] { return make<OtherMemberItem>(); }},
                                              .fill = {this, &CheckOtherCommerceMembersBase::fillRow}});
    // The pager drives the row list made just above, so the list has to exist first.
    pages_ = add(
        ServedRowPager::create(look_.pages, rows_, Callback<void(int)>{this, &CheckOtherCommerceMembersBase::askPage}),
        look_.pagesPlace);
    initContent();
}

void CheckOtherCommerceMembersBase::setData(const gc::GC_SHOW_OTHER_COMMERCE_MEMBER_LIST& reply) {
    // Stored before the pager hears of the reply, so that a page asked for from then on is of this
    // chamber.
    chamberId_ = reply.chamberId;
    // The result can be ignored because both looks use ShowAndRebuildFirst, which turns no reply
    // away.
    pages_->accept(reply.page, reply.pageCount);
    // The members must be in place before show(), since fillRow reads them by index.
    members_ = reply.members;
    pages_->show(int(members_.size()));
}

void CheckOtherCommerceMembersBase::fillRow(OtherMemberItem& row, int index) {
    // The index counts within the page shown, not the whole list, as members_ holds one page only.
    // An index past its end throws.
    row.setData(members_.at(std::size_t(index)));
}

void CheckOtherCommerceMembersBase::clear() {
    members_.clear();
    // The pager is null until initPanel has run, so an earlier clear() only empties the members.
    if (pages_) pages_->clear();
}

void CheckOtherCommerceMembersBase::askPage(int pageIndex) {
    CommerceCGMessage::CG_SHOW_OTHER_COMMERCE_MEMBER_LIST(pageIndex, chamberId_);
}

CheckOtherCommerceMembersPanel::CheckOtherCommerceMembersPanel() : CheckOtherCommerceMembersBase(phoneLook) {}

void CheckOtherCommerceMembersPanel::initContent() {
    add(Button::create(tr("commerce_check"),  // Check
                       {this, [] { Doors::open(PanelType::PANEL_COMMERCE_CHECK_OTHER_COMMERCE); }},
                       {.skin = "huhangstartbtn", .size = 24, .color = 0xFFFFFF}),
        checkButton);
}

WebCheckOtherCommerceMembersPanel::WebCheckOtherCommerceMembersPanel() : CheckOtherCommerceMembersBase(tabletLook) {}
