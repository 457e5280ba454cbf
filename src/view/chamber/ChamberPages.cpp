#include "view/chamber/ChamberPages.h"

#include "components/PageNav.h"
#include "view/common/lists/ViewScrollHolder.h"

ChamberPages::ChamberPages(const Look& look, StaleReply stale, Callback<void(int)> ask)
    : look_(look), stale_(stale), ask_(std::move(ask)) {}

void ChamberPages::build() {
    if (look_.swiped) {
        const auto clip = add(make<Sprite>());
        clip->setClipRect(Rect{0, 0, look_.view.width, look_.view.height});
        strip_ = ViewScrollHolder::create({.pageWidth = look_.view.width,
                                           .dots = true,
                                           .onPage = {this, &ChamberPages::turned},
                                           .slipWidth = look_.slipWidth});
        strip_->buttomBarPostionYOffset = look_.barRise;
        clip->add(strip_);
    } else {
        holder_ = add(make<Sprite>(), look_.rows);
        nav_ = add(PageNav::create<CommonPageNav>({this, [this](int page) { ask_(page - 1); }}), look_.nav);
        nav_->setBold(true);
    }
}

bool ChamberPages::accept(int page, int pageCount) {
    if (nav_) {
        nav_->setCurrentPage(std::max(page, 1));
        nav_->setTotalPage(pageCount);
        page_ = std::max(page, 1);
        return true;
    }
    rebuild_ = serverCount_ != pageCount || (stale_ == StaleReply::ShowAndRebuildFirst && page == 1);
    const bool current = page == strip_->currentIndex() + 1;
    const bool exempt = stale_ == StaleReply::Show || stale_ == StaleReply::ShowAndRebuildFirst ||
                        (stale_ == StaleReply::DropUnlessPageZero && page == 0) ||
                        (stale_ == StaleReply::DropUnlessNoPages && pageCount == 0);
    if (!rebuild_ && !current && !exempt) {
        ask_(strip_->currentIndex());
        return false;
    }
    serverCount_ = pageCount;
    page_ = page;
    return true;
}

void ChamberPages::place(const std::vector<Ref<Node>>& rows) {
    clear();
    if (strip_ && std::exchange(rebuild_, false))
        strip_->resetList({std::max(1, *serverCount_), {this, &ChamberPages::makePage}});
    rows_ = rows;
    Sprite* page = strip_ ? strip_->page<Sprite>(page_ - 1).get() : holder_.get();
    if (!page) return;
    for (std::size_t i = 0; i < rows_.size(); ++i) page->add(rows_[i], {0, double(i) * look_.rowStep});
}

void ChamberPages::clear() {
    for (Node* row : std::exchange(rows_, {})) row->removeFromParent();
}

void ChamberPages::toFirstQuietly() {
    if (!strip_ || strip_->currentIndex() == 0 || !serverCount_) return;
    quiet_ = true;
    strip_->resetList({std::max(1, *serverCount_), {this, &ChamberPages::makePage}});
    quiet_ = false;
}

int ChamberPages::pageIndex() const { return strip_ ? strip_->currentIndex() : page_ - 1; }

/// Clear, but it takes the swipes over all of its area.
Ref<Node> ChamberPages::makePage(int) {
    const auto page = make<Sprite>();
    page->graphics().beginFill(0, 0).drawRect(0, 0, look_.view.width, look_.view.height).endFill();
    return page;
}

void ChamberPages::turned(int index) {
    if (!quiet_) ask_(index);
}
