/*
 * Shows the flowers received: a head with the total, and the gifts in pages that the server sends
 * one at a time. A turn of the pager asks for a page; the reply comes back through NResponder to
 * setData, which lets the pager judge it, stores the gifts and then has the rows drawn from them.
 * showPanelMsg fills the head separately and leaves the pages alone. One row list and one vector
 * serve all pages, so gifts_ holds a single page at any time.
 */
#include "view/friends/FlowersRecordsPanel.h"

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "net/message/c2s/FlowersCGMessage.h"
#include "net/message/c2s/SortCGMessage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/NResponder.h"
#include "shell/events/FriendEvents.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/RowPager.h"
#include "view/friends/FlowerTotal.h"
#include "view/friends/RecordsItem.h"

namespace {

// A page 440 high takes eight rows at the step of 55. The rowStep of the pager repeats the step of
// the rows, so the two have to change together.
const FlowersRecordsBase::Look phoneRecordsLook{
    .background = "panel520_660Bg",
    .ground = "blackRectBg",
    .groundBox = {20, 66, 480, 574},
    .head = {.caption = {30, 80, 100, 30},
             .icon = {120, 72},
             .iconSize = 44,
             .count = {180, 80, 140, 30},
             .rank = {340, 74},
             .rankAsLink = false,
             .textSize = 24,
             .linkSize = 22},
    .rows = {.step = {0, 55}, .view = {}, .first = {35, 6}},  // clear of the edges of the ground
    // Pages across the window, seen on the ground alone: the strip shows from the ground's left edge, 20 in.
    .pages =
        {.pager = {.page = {520, 440}, .slipWidth = 153, .rowStep = 55, .swiped = true, .window = {20, 0, 480, 440}},
         .stale = StaleReply::ShowAndTurnTo,
         .asksFirstTwice = true},
    .pagesAt = {20, 140},
    .textSize = 24,
};
// The view of 264 shows seven whole rows at the step of 36, and the navigator at 272 stands 8
// below it. Here too rowStep and the rows' step must agree.
const FlowersRecordsBase::Look tabletRecordsLook{
    .background = "web328_381PanelBg",
    .ground = "webBlackRectBg",
    .groundBox = {8, 36, 312, 336},
    .head = {.caption = {14, 44, 60, 18},
             .icon = {64, 42},
             .iconSize = 24,
             .count = {100, 44, 90, 18},
             .rank = {200, 44},
             .rankAsLink = true,
             .textSize = 14,
             .linkSize = 12},
    .rows = {.step = {0, 36}, .view = {300, 264}, .first = {}},
    .pages = {.pager = {.rowStep = 36, .nav = {96, 272}, .swiped = false}, .stale = StaleReply::ShowAndTurnTo},
    .pagesAt = {14, 72},
    .textSize = 14,
};

}  // namespace

void FlowersRecordsBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    addFrame(this, look.ground, look.groundBox);
    setTitle(tr("flowers_records"));  // Record
    // The close button is given its own action here, which opens the friends window.
    showCloseBtn({this, [] { Doors::open(PanelType::PANEL_FRIEND, {.wayBack = Opening::WayBack::AsItWas}); }});
    const auto head =
        FlowerTotal::add(this, look.head, {this, [this] { SortCGMessage::CG_GET_SORT_LIST(rankType_, 0); }});
    flowerIcon_ = head.icon;
    total_ = head.count;
    // Made before the pager, which takes the list over and places it; it is therefore not added to
    // the window itself.
    rows_ = RowList<RecordsItem>::create(
        look.rows, {.make = {this, [] { return make<RecordsItem>(PanelType::PANEL_FLOWER_RECORDS); }},
                    .fill = {this, [this](RecordsItem& row, int index) {
                                 // An index past the page's gifts leaves the row unfilled: a last
                                 // page of three gifts has nothing for index 3.
                                 if (index < int(gifts_.size())) row.setData(gifts_[std::size_t(index)]);
                             }}});
    // A reply's page is the one shown, and the strip turns to it without asking.
    pages_ = add(ServedRowPager::create(look.pages, rows_,
                                        {this, [](int index) { FlowersCGMessage::CG_FLOWERS_LOGPAGES(index + 1); }}),
                 look.pagesAt);
    // Comes after pages_ is made, as setData uses the pager at once.
    NResponder::add(ApplicationCMD::FLOWER_LOG_PAGE, this, &FlowersRecordsBase::setData);
}

/// The top giver's name is the player's own choice, and shows as it is.
void FlowersRecordsBase::showPanelMsg(const gc::GC_OPEN_FLOWERSLOGPANAL& head) {
    flowerIcon_->setImagePath(PathProxy::getActiveImgPath(head.flowerIconId));
    total_->setText(StringUtil::getMoneyString(head.totalFlowers));
    // The closing font tag has no opening tag in this expression, so text 10210 must bring it.
    // Just the name is escaped; escaping the whole string would show the tags as text.
    total_->getJiNengTipsContent(tr(10210) + escapeMarkup(head.topSenderName) + " " +  // Mostly from
                                 std::to_string(head.topSenderFlowers) + "</font>");
    // Read by the ranking callback at the tap, so a later head changes which ranking is asked for.
    rankType_ = head.rankingType;
}

/// A page that the count does not hold has nowhere to show.
void FlowersRecordsBase::setData(const gc::GC_FLOWERS_LOGPAGES& page) {
    // The server counts pages from 1 and the pager from 0, so index 0 asks for page 1. A refused
    // reply returns before gifts_ is touched, and the rows shown keep their data.
    if (!pages_->accept(page.page, page.pageCount)) return;
    // Has to precede show, whose rows read gifts_; the other way round they would be filled from
    // the page before.
    gifts_ = page.gifts;
    pages_->show(int(gifts_.size()));
}

FlowersRecordsPanel::FlowersRecordsPanel() : FlowersRecordsBase(phoneRecordsLook) {}

WebFlowersRecordsPanel::WebFlowersRecordsPanel() : FlowersRecordsBase(tabletRecordsLook) {}
