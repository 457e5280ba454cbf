#include "view/chamber/CommerceActivityInfo.h"

#include "components/ProgressBar.h"
#include "lang/Texts.h"
#include "net/message/s2c/CommerceGCMessage.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "view/chamber/ActivityItem.h"
#include "view/common/Labels.h"
#include "view/common/lists/ViewScrollHolder.h"

namespace {

struct Look {
    int textSize;
    Rect levelCaption;
    Point bar;
    Rect message, title;
    const char* titleLine;
    Point list;  // phone: the strip; tablet: the first activity
    Size page;   // phone
    double itemStep;
};

const Look phoneLook{24,        {60, 180, 130, 32}, {60, 228}, {60, 256, 520, 32}, {60, 300, 520, 32}, "line",
                     {58, 344}, {530, 440},         105};
const Look tabletLook{14, {30, 100, 80, 22}, {30, 130}, {30, 152, 500, 22}, {30, 190, 500, 22}, nullptr, {50, 230}, {},
                      100};
const Look& look() { return GameConfig::isPhone() ? phoneLook : tabletLook; }

constexpr int perPage = 4, perRow = 5;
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
    if (!GameConfig::isPhone()) return;
    const auto clip = add(make<Sprite>(), own.list);
    clip->setClipRect(Rect{0, 0, own.page.width, own.page.height});
    pages_ = clip->add(ViewScrollHolder::create({.pageWidth = own.page.width,
                                                 .dots = true,
                                                 .onPage = {this, &CommerceActivityInfo::showPage},
                                                 .slipWidth = pageSlip}));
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
    const Look& own = look();
    clear();
    for (std::size_t i = 0; i < activities_.size(); ++i) {
        if (i == items_.size()) items_.push_back(make<ActivityItem>());
        const Point at = own.list + Point{double(i % perRow), double(i / perRow)} * own.itemStep;
        add(items_[i], at)->setData(activities_[i], chamberLevel_);
    }
}

Ref<Node> CommerceActivityInfo::makePage(int) {
    const Look& own = look();
    const auto page = make<Sprite>();
    page->graphics().beginFill(0, 0).drawRect(0, 0, own.page.width, own.page.height).endFill();
    return page;
}

void CommerceActivityInfo::showPage(int page) {
    const Look& own = look();
    for (ActivityItem* item : items_) item->removeFromParent();
    const auto holder = pages_->page<Sprite>(page);
    const std::size_t first = std::size_t(page) * perPage;
    const std::size_t count =
        first < activities_.size() ? std::min<std::size_t>(perPage, activities_.size() - first) : 0;
    items_.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        if (!items_[k]) items_[k] = make<ActivityItem>();
        items_[k]->setData(activities_[first + k], chamberLevel_);
        if (holder) holder->add(items_[k], {0, own.itemStep * double(k) + 2});
    }
}

void CommerceActivityInfo::clear() {
    for (ActivityItem* item : items_) {
        item->removeFromParent();
        if (!GameConfig::isPhone()) item->clear();
    }
}
