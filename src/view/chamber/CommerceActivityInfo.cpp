#include "view/chamber/CommerceActivityInfo.h"

#include "components/Pick.h"
#include "components/ProgressBar.h"
#include "lang/Texts.h"
#include "net/message/s2c/CommerceGCMessage.h"
#include "shell/GameConfig.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/chamber/ActivityItem.h"
#include "view/common/Labels.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/RowPager.h"

namespace {

struct Look {
    int textSize;
    Rect levelCaption;
    Point bar;
    Rect message, title;
    const char* titleLine;
    Point list;                       // phone: the strip; tablet: the first activity
    const HeldRowPager::Look* pages;  // phone: the strip; tablet: none, all activities show at once
    Point itemStep;                   // from one activity to the next in a row, and from one row to the next
    int perRow;                       // activities in a row
    Point firstItem;                  // on its page or in the list
};

// Four activities a page, over a bar of dots 20 high at the foot of the window, clear of the fourth; no activities,
// no page.
const HeldRowPager::Look phonePages{
    .pager = {.page = {530, 440}, .slipWidth = 177, .barRise = 10, .swiped = true, .barHeight = 20},
    .perPage = 4,
    .noPageForNone = true};

const Look phoneLook{
    .textSize = 32,  // the plain field's own
    .levelCaption = {60, 180, 130, 40},
    .bar = {60, 228},
    .message = {60, 254, 520, 40},
    .title = {60, 298, 520, 40},
    .titleLine = "line",
    .list = {58, 344},
    .pages = &phonePages,
    .itemStep = {0, 105},
    .perRow = 1,
    .firstItem = {0, 2},
};
const Look tabletLook{
    .textSize = 14,  // at 32 the level runs onto the bar under it
    .levelCaption = {30, 100, 80, 22},
    .bar = {30, 130},
    .message = {30, 152, 500, 22},
    .title = {30, 190, 500, 22},
    .titleLine = nullptr,
    .list = {50, 230},
    .pages = nullptr,
    .itemStep = {100, 100},
    .perRow = 5,
    .firstItem = {},
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color redInk = 0xCC3300, titleInk = 0xFFF3D6;

}  // namespace

void CommerceActivityInfo::build() {
    const Look& own = look();
    const Label text{.size = own.textSize, .color = 0xFFFFFF};
    const auto caption = addLabel(this, tr("commerce_current_level"), own.levelCaption, text);  // Lv
    level_ = addLabel(
        this, "", {caption->x() + caption->textWidth() + 5, own.levelCaption.y, 200, own.levelCaption.height}, text);
    exp_ = add(make<ProgressBar>(Size{470, 15}), own.bar);
    message_ = addLabel(this, "", own.message, {.size = own.textSize, .color = redInk});
    addLabel(this, tr("commerce_activity"), own.title, {.size = own.textSize, .color = titleInk});  // Chamber Event
    if (own.titleLine) addPicture(this, own.titleLine, {own.title.x, own.title.bottom() + 2});
    items_ = RowList<ActivityItem>::create(
        {.step = {0, 0}, .first = own.firstItem},
        {.make = {this, [] { return make<ActivityItem>(); }}, .fill = {this, &CommerceActivityInfo::fillItem}});
    if (!own.pages) {
        add(items_, own.list);
        return;
    }
    pages_ = add(HeldRowPager::create(*own.pages, items_), own.list);
}

void CommerceActivityInfo::setData(const gc::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL& reply) {
    activities_ = reply.activities;
    chamberLevel_ = reply.level;
    level_->setText(Joins::level(reply.level));
    exp_->setValue(reply.exp, reply.expMax);
    message_->setText(reply.nextLevel == 0
                          ? tr("commerce_level_hight")  // Chamber reached the top lv
                          : StringUtil::format(tr("commerce_upLevel_prompt"), reply.expNeeded,
                                               reply.nextLevel));  // {0} more Exp needed to upgrade to Lv{1}
    if (pages_) return pages_->hold(int(activities_.size()), ShownPage::First);
    items_->setCount(int(activities_.size()));
}

/// The rows of the list lie in a grid of `perRow` columns.
void CommerceActivityInfo::fillItem(ActivityItem& item, int index) {
    const Look& own = look();
    item.setPosition(own.firstItem.x + double(index % own.perRow) * own.itemStep.x,
                     own.firstItem.y + double(index / own.perRow) * own.itemStep.y);
    item.setData(activities_.at(std::size_t((pages_ ? pages_->firstOnPage() : 0) + index)), chamberLevel_);
}

void CommerceActivityInfo::clear() {
    activities_.clear();
    if (pages_) return pages_->hold(0, ShownPage::Kept);
    items_->setCount(0);
}
