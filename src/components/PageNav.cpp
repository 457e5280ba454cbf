/*
 * Shows a page number between two arrows and reports the page that the player turns to. A tap runs
 * `pageChange`, which calls the handler and redraws at once. The setters store their number and
 * leave the redraw to `refresh`, which waits for the next frame. Both ways share `currentPage_`
 * and `reportedPage_`, the page that the handler last heard of.
 */
#include "components/PageNav.h"

#include "components/ButtonWithDelay.h"
#include "components/Pick.h"
#include "shell/GameConfig.h"
#include "utils/TextUtils.h"

namespace {

struct Look {
    int pageSize;
    bool tabletArrows;  // `CommonPageNav`'s
};
constexpr Look phoneLook{.pageSize = 36, .tabletArrows = false}, tabletLook{.pageSize = 14, .tabletArrows = true};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

PageNav::PageNav(Handler handler, const PageNavOptions& options)
    : options_(options), pageClickHandler_(std::move(handler)) {}

void PageNav::build() {
    leftBtn_ = add(makeArrow(LEFT));
    // The field fills the gap up to the right arrow: with a space of 60 it is 119 wide and runs
    // from 1 to 120.
    pageField_ = add(TextUtils::createTextField("1", {.size = look().pageSize,
                                                      .color = options_.color != 0 ? options_.color : 0xFFFFFF,
                                                      .align = Align::Center,
                                                      .width = 2 * options_.space - 1}),
                     {1, 0});
    rightBtn_ = add(makeArrow(RIGHT), {2 * options_.space, 0});
}

Ref<Button> PageNav::makeArrow(Arrow arrow, ButtonOptions options) {
    options.index = arrow;
    return Button::create<ButtonWithDelay>("", {this, arrow == LEFT ? &PageNav::clickLeft : &PageNav::clickRight},
                                           options);
}

void PageNav::setCurrentPage(int page) {
    currentPage_ = page;
    reportedPage_.reset();
    refresh();
}

void PageNav::setTotalPage(int total) {
    // A total of 0 still reads as one page. `currentPage_` is not lowered here; the next turn
    // brings it into range.
    totalPage_ = std::max(1, total);
    refresh();
}

void PageNav::setBold(bool bold) {
    TextFormat format = pageField_->defaultFormat();
    format.bold = bold;
    pageField_->setDefaultFormat(format);
    // Setting the same text again gives the page already shown the new weight.
    pageField_->setText(pageField_->text());
}

void PageNav::pageChange(int page) {
    // With 5 pages, 6 becomes 5 and 0 becomes 1. A turn that ends on the reported page calls no
    // handler.
    currentPage_ = std::min(std::max(page, startPage_), totalPage_);
    if (currentPage_ != reportedPage_) {
        pageClickHandler_(currentPage_);
        reportedPage_ = currentPage_;
        relayoutBtn();
    }
    showPage();
}

// Touches no child, so a setter may run before `build` has made them.
void PageNav::refresh() { Clock::frame().connect(this, &PageNav::onEnterFrame); }

void PageNav::onEnterFrame() {
    // Leaving the clock first makes this run once for a request, not at every frame.
    Clock::frame().disconnect(this, &PageNav::onEnterFrame);
    relayoutBtn();
    showPage();
}

void PageNav::relayoutBtn() {
    leftBtn_->setEnable(currentPage_ != startPage_);
    rightBtn_->setEnable(currentPage_ != totalPage_);
}

void PageNav::showPage() {
    const std::string page = std::to_string(currentPage_);
    pageField_->setText(options_.pageOnly ? page : page + "/" + std::to_string(totalPage_));
}

void CommonPageNav::build() {
    PageNav::build();
    if (!look().tabletArrows) return;
    leftBtn_->setSkinClass("webLeftArrow");
    rightBtn_->setSkinClass("webRightArrow");
    // Centres the field between the left arrow's right edge and the right arrow: with a space of
    // 60, an arrow 30 wide at 0 and a field of 119, x is 15 + 0.5 = 15.5.
    pageField_->setX(leftBtn_->width() / 2 + (2 * options_.space - leftBtn_->x() - pageField_->width()) / 2);
}

void PageNavNotWithPageTxt::build() {
    CommonPageNav::build();
    // The field stays, though blank, because inherited methods such as `setBold` use it.
    pageField_->setText("");
}
