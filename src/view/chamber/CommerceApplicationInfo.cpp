/*
 * Lists the players who have applied to the chamber, a server page at a time, with one control
 * that turns them all down. applyMsg or a page turn asks for a page; the reply comes to setData,
 * which lets the pager judge it before storing the applicants, and the row list then fills its
 * rows from them. The look picks the layout and also the kind of control, a button or a text link.
 */
#include "view/chamber/CommerceApplicationInfo.h"

#include "components/Button.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "net/message/s2c/CommerceGCMessage.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "view/chamber/AppliteItem.h"
#include "view/common/Labels.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/RowPager.h"

namespace {

constexpr Point phoneClearAll{257, 800};
constexpr Rect tabletClearAll{420, 96, 130, 22};

// Only sends the request; the rows in view stay until a reply or clear() changes them.
void addRejectAllButton(Sprite* view) {
    view->add(
        Button::create(tr("reject_all"), {forever, &CommerceCGMessage::CG_CLEAN_COMMERCE_APPLY_LIST},  // Ignor All
                       {.skin = "huhangstartbtn", .size = 24, .color = 0xFFFFFF}),
        phoneClearAll);
}

void addRejectAllLink(Sprite* view) {
    const auto link = addLabel(
        view, linked("rejectAll", tr("elide_all_application")),  // Ignor all app
        tabletClearAll, {.size = 14, .color = 0xCC3300, .align = Align::Right, .touchable = true, .markup = true});
    // The link's name is ignored because the label holds a single link.
    link->linkActivated.connect(forever, [](const std::string&) { CommerceCGMessage::CG_CLEAN_COMMERCE_APPLY_LIST(); });
}

struct Look {
    ServedRowPager::Look pages;
    Point place, heads;
    int headSize;
    Color headInk;
    const char* frame;
    Rect frameBox;
    void (*addRejectAll)(Sprite* view);  // what turns every application down
};

const Look phoneLook{
    // The dots over the button that turns every application down, within the window.
    .pages = {.pager = {.page = {530, 670}, .slipWidth = 177, .rowStep = 74, .barRise = -96, .swiped = true},
              .stale = StaleReply::DropUnlessNoPages},
    .place = {58, 216},
    .heads = {58, 176},
    .headSize = 24,
    .headInk = 0xCC3300,
    .frame = nullptr,
    .frameBox = {},
    .addRejectAll = addRejectAllButton,
};
// The pager sits at the view's origin, so its rows and navigator are in the view's own
// coordinates. The navigator at y 423 clears the frame, which ends at 90 + 328 = 418.
const Look tabletLook{
    .pages = {.pager = {.rowStep = 30, .rows = {15, 120}, .nav = {220, 423}, .navBold = true},
              .stale = StaleReply::DropUnlessNoPages},
    .place = {},
    .heads = {15, 96},
    .headSize = 16,
    .headInk = 0xFFF3D6,
    .frame = "webBlackRectBg",
    .frameBox = {10, 90, 545, 328},
    .addRejectAll = addRejectAllLink,
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void CommerceApplicationInfo::build() {
    const Look& own = look();
    if (own.frame) addFrame(this, own.frame, own.frameBox);
    addColumnHeads(
        this, own.heads, AppliteItem::cells(),
        {tr("apply_list"), tr(444), tr("jing_ji_chang_rank"), tr("apply_time")},  // Application, Lv, Arena Rank, Time
        own.headSize, own.headInk);
    rows_ = RowList<AppliteItem>::create(
        {.step = {0, own.pages.pager.rowStep}},
        {.make = {this, [] { return make<AppliteItem>(); }}, .fill = {this, &CommerceApplicationInfo::fillRow}});
    // Page turns go straight to the server message, which takes the page index alone.
    pages_ = add(ServedRowPager::create(own.pages, rows_,
                                        Callback<void(int)>{forever, &CommerceCGMessage::CG_SELF_COMMERCE_APPLY_LIST}),
                 own.place);
    own.addRejectAll(this);
}

void CommerceApplicationInfo::setData(const gc::GC_COMMERCE_APPLICANT_LIST& reply) {
    // A refused reply must leave the applicants alone, as they still belong to the rows in view.
    if (!pages_->accept(reply.page, reply.pageCount)) return;
    // Stored before show(), because fillRow looks each applicant up by its index on the page.
    applicants_ = reply.applicants;
    pages_->show(int(applicants_.size()));
}

void CommerceApplicationInfo::fillRow(AppliteItem& row, int index) { row.setData(applicants_.at(std::size_t(index))); }

void CommerceApplicationInfo::clear() {
    // The rows go first, so none is left in view pointing at an applicant already removed.
    pages_->clear();
    applicants_.clear();
}

// Asks for index 0, or else for the page in view again. A negative current page also becomes 0, so
// the index sent is never below the first page.
void CommerceApplicationInfo::applyMsg(bool firstPage) {
    CommerceCGMessage::CG_SELF_COMMERCE_APPLY_LIST(firstPage ? 0 : std::max(0, pages_->current()));
}
