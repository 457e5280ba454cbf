#include "view/chamber/CommerceActivityInfo.h"

#include <algorithm>

#include "components/ProgressBar.h"
#include "lang/Texts.h"
#include "net/message/s2c/CommerceGCMessage.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "view/chamber/ActivityItem.h"
#include "view/common/Labels.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/ViewScrollHolder.h"

namespace {

struct Look {
    int textSize;
    Rect levelCaption;
    Point bar;
    Rect message, title;
    const char* titleLine;
    Point list;       // phone: the strip; tablet: the first activity
    Size page;        // phone: the window of the strip; tablet: none, all activities show at once
    Point itemStep;   // from one activity to the next in a row, and from one row to the next
    int perRow;       // activities in a row
    Point firstItem;  // on its page or in the list
};

const Look phoneLook{
    .textSize = 24,
    .levelCaption = {60, 180, 130, 32},
    .bar = {60, 228},
    .message = {60, 256, 520, 32},
    .title = {60, 300, 520, 32},
    .titleLine = "line",
    .list = {58, 344},
    .page = {530, 470},
    .itemStep = {0, 105},
    .perRow = 1,
    .firstItem = {0, 2},
};
const Look tabletLook{
    .textSize = 14,
    .levelCaption = {30, 100, 80, 22},
    .bar = {30, 130},
    .message = {30, 152, 500, 22},
    .title = {30, 190, 500, 22},
    .titleLine = nullptr,
    .list = {50, 230},
    .page = {},
    .itemStep = {100, 100},
    .perRow = 5,
    .firstItem = {},
};
const Look& look() { return GameConfig::isPhone() ? phoneLook : tabletLook; }

constexpr int perPage = 4;
constexpr double pageSlip = 177;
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
        {.make = {this, [](int) { return make<ActivityItem>(); }}, .fill = {this, &CommerceActivityInfo::fillItem}});
    if (own.page.width <= 0) {
        add(items_, own.list);
        return;
    }
    pages_ = add(ViewScrollHolder::create({.pageWidth = own.page.width,
                                           .dots = true,
                                           .onPage = {this, &CommerceActivityInfo::showPage},
                                           .slipWidth = pageSlip,
                                           .window = {0, 0, own.page.width, own.page.height}}),
                 own.list);
}

void CommerceActivityInfo::setData(const gc::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL& reply) {
    activities_ = reply.activities;
    chamberLevel_ = reply.level;
    level_->setText(StringUtil::format(tr(8), reply.level));  // Lv{0}
    exp_->setValue(reply.exp, reply.expMax);
    message_->setText(reply.nextLevel == 0
                          ? tr("commerce_level_hight")  // Chamber reached the top lv
                          : StringUtil::format(tr("commerce_upLevel_prompt"), reply.expNeeded,
                                               reply.nextLevel));  // {0} more Exp needed to upgrade to Lv{1}
    if (pages_) {
        pages_->resetList({pagesFor(activities_.size(), perPage), {this, &CommerceActivityInfo::makePage}});
        return showPage(0);
    }
    firstShown_ = 0;
    items_->setCount(int(activities_.size()));
}

Ref<Node> CommerceActivityInfo::makePage(int) {
    const Look& own = look();
    const auto page = make<Sprite>();
    page->graphics().beginFill(0, 0).drawRect(0, 0, own.page.width, own.page.height).endFill();
    return page;
}

void CommerceActivityInfo::showPage(int page) {
    const auto holder = pages_->page<Sprite>(page);
    if (!holder) return items_->setCount(0);
    holder->add(items_);
    firstShown_ = page * perPage;
    items_->setCount(std::clamp(int(activities_.size()) - firstShown_, 0, perPage));
}

/// The rows of the list lie in a grid of `perRow` columns.
void CommerceActivityInfo::fillItem(ActivityItem& item, int index) {
    const Look& own = look();
    item.setPosition(own.firstItem.x + double(index % own.perRow) * own.itemStep.x,
                     own.firstItem.y + double(index / own.perRow) * own.itemStep.y);
    item.setData(activities_.at(std::size_t(firstShown_ + index)), chamberLevel_);
}

void CommerceActivityInfo::clear() {
    items_->setCount(0);
    activities_.clear();
}
