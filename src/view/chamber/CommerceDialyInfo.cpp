/*
 * Requests the contribution log by page and shows the reply as rows. A request leaves from
 * applyMsg or from the pager; the reply comes in through setData, which stores its lines and has
 * the pager show them through fillRow. The pager and lines_ must describe the same page, so they
 * change together in setData and clear. build has to run before either, since it makes the pager
 * they use.
 */
#include "view/chamber/CommerceDialyInfo.h"

#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "net/message/s2c/CommerceGCMessage.h"
#include "shell/GameConfig.h"
#include "view/chamber/DialyItem.h"
#include "view/common/Labels.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/RowPager.h"

namespace {

struct Look {
    ServedRowPager::Look pages;
    Point place;
    Rect head, time;  // the time's head is the tablet's only
    int headSize;
    const char* frame;
    Rect frameBox;
};

const Look phoneLook{
    .pages = {.pager = {.page = {530, 650}, .slipWidth = 177, .rowStep = 76, .barRise = -10, .swiped = true},
              .stale = StaleReply::Show},
    .place = {58, 220},
    .head = {60, 176, 300, 32},
    .time = {},
    .headSize = 24,
    .frame = nullptr,
    .frameBox = {},
};
// Ten rows of 28 from 130 end at 410, inside the frame, whose bottom is at 96 + 322 = 418.
const Look tabletLook{
    .pages = {.pager = {.rowStep = 28, .rows = {15, 130}, .nav = {220, 423}, .navBold = true},
              .stale = StaleReply::Show},
    .place = {},
    .head = {25, 102, 200, 22},
    .time = {475, 102, 70, 22},
    .headSize = 16,
    .frame = "webBlackRectBg",
    .frameBox = {10, 96, 545, 322},
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color headInk = 0xFFF3D6;

}  // namespace

void CommerceDialyInfo::build() {
    const Look& own = look();
    if (own.frame) addFrame(this, own.frame, own.frameBox);
    addLabel(this, tr("member_contribute_record"), own.head, {.size = own.headSize, .color = headInk});  // Donation
    if (!own.time.empty()) addLabel(this, tr(510), own.time, {.size = own.headSize, .color = headInk});  // Time
    rows_ = RowList<DialyItem>::create(
        {.step = {0, own.pages.pager.rowStep}},
        {.make = {this, [] { return make<DialyItem>(); }}, .fill = {this, &CommerceDialyInfo::fillRow}});
    pages_ =
        add(ServedRowPager::create(own.pages, rows_,
                                   Callback<void(int)>{forever, &CommerceCGMessage::CG_SHOW_SELF_COMMERCE_LOG_PANEL}),
            own.place);
}

void CommerceDialyInfo::setData(const gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL& reply) {
    pages_->accept(reply.page, reply.pageCount);
    // The lines go in before show, because fillRow reads them by index.
    lines_ = reply.lines;
    pages_->show(int(lines_.size()));
}

void CommerceDialyInfo::fillRow(DialyItem& row, int index) { row.setData(lines_.at(std::size_t(index))); }

void CommerceDialyInfo::clear() {
    pages_->clear();
    lines_.clear();
}

void CommerceDialyInfo::applyMsg(bool firstPage) {
    // Page 0 is the first, and a current() below 0 becomes 0 too. With page 3 shown, true asks for
    // 0 and false for 3.
    CommerceCGMessage::CG_SHOW_SELF_COMMERCE_LOG_PANEL(firstPage ? 0 : std::max(0, pages_->current()));
}
