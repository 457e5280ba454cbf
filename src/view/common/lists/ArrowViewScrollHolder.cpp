/*
 * Joins a pair of arrows to a holder of pages and keeps their indices together. A tap on an arrow
 * turns the holder by a page, and the holder's report of its page comes back through `changescene`
 * to the arrows and then to the owner.
 */
#include "view/common/lists/ArrowViewScrollHolder.h"

ArrowViewScrollHolder::ArrowViewScrollHolder(const ArrowScrollOptions& options)
    : options_(options), onPage_(options.onPage), onBackward_(options.onBackward), onForward_(options.onForward) {}

void ArrowViewScrollHolder::build() {
    const ArrowScrollOptions& options = options_;
    holder_ = add(ViewScrollHolder::create({.pageWidth = options.pageWidth,
                                            .dots = options.dots,
                                            .onPage = {this, &ArrowViewScrollHolder::changescene},
                                            .slipWidth = options.slipWidth,
                                            .onBackward = onBackward_,
                                            .onForward = onForward_,
                                            .window = options.window}));
    arrows_ = add(ScrollView::create(
        {this, &ArrowViewScrollHolder::clickleft}, {this, &ArrowViewScrollHolder::clickright},
        {.left = options.leftArrow, .right = options.rightArrow, .style = options.arrowStyle, .loop = true}));
}

void ArrowViewScrollHolder::setLocation(Point arrows, Point pages) {
    arrows_->setPosition(arrows);
    holder_->setPosition(pages);
}

void ArrowViewScrollHolder::gotoPageByIdx(int page) {
    arrows_->setCurrentIndex(page);
    holder_->gotoPageByIdx(page);
}

// A direction of -1 turns forward. The holder has `onForward_` too, for the slides that it starts,
// so the owner must bear a second call for one tap.
void ArrowViewScrollHolder::clickleft() {
    holder_->watchIndex(0, -1);
    onForward_();
}

void ArrowViewScrollHolder::clickright() {
    holder_->watchIndex(0, 1);
    onBackward_();
}

// The arrows move first, so that `onPage_` already reads the new page from `getCurrentIndex`.
void ArrowViewScrollHolder::changescene(int page) {
    arrows_->setCurrentIndex(page);
    onPage_(page);
}
