#pragma once

#include "components/ScrollView.h"
#include "view/common/lists/ViewScrollHolder.h"

struct ArrowScrollOptions {
    Point leftArrow, rightArrow;
    double pageWidth = 0;
    bool dots = false;
    ScrollView::Style arrowStyle = ScrollView::Style::ByKind;
    Callback<void(int page)> onPage;
    double slipWidth = 50;
    /// A slide starts. An arrow calls its handler once more, whether or not it started a slide.
    Callback<> onBackward, onForward;
    Rect window;  // of the pages, as `ScrollOptions::window`
};

/// Looping pages between two arrows: the left arrow brings the next page, the right one the previous.
class ArrowViewScrollHolder : public Sprite {
public:
    static Ref<ArrowViewScrollHolder> create(const ArrowScrollOptions& options) {
        return make<ArrowViewScrollHolder>(options);
    }
    explicit ArrowViewScrollHolder(const ArrowScrollOptions& options);

    void setLocation(Point arrows, Point pages);
    void setViewScrollHolderLocation(Point pages) { holder_->setPosition(pages); }
    /// To reach a page.
    ViewScrollHolder* holder() const { return holder_; }

    // The index of the arrows, which follows the pages once a slide has ended. A total of 1 turns both arrows off.
    void setIndex(int index, int total) { arrows_->setIndex(index, total); }
    void setCurrentIndex(int index) { arrows_->setCurrentIndex(index); }
    int getCurrentIndex() const { return arrows_->currentIndex(); }

    void resetList(PageSource pages) { holder_->resetList(std::move(pages)); }
    void initList(PageSource pages) { holder_->initList(std::move(pages)); }
    void gotoPageByIdx(int page);

    void clickleft();
    void clickright();
    void changescene(int page);

private:
    void build() override;

    const ArrowScrollOptions options_;
    const Callback<void(int)> onPage_;
    const Callback<> onBackward_, onForward_;
    Ref<ViewScrollHolder> holder_;
    Ref<ScrollView> arrows_;
};
