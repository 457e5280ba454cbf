#pragma once

#include "components/Button.h"

struct PageNavOptions {
    double space = 60;      // the right arrow stands at twice this
    bool pageOnly = false;  // the text reads "3" rather than "3/12"
    Color color = 0;        // of the text; 0 is white
};

/// Two arrows around a page number. Pages count from 1.
///
///     pager_ = add(PageNav::create<CommonPageNav>({this, &Screen::requestPage}), {220, 410});
class PageNav : public Sprite {
public:
    /// Hears of the page that the player has turned to.
    using Handler = Callback<void(int)>;

    template <class T = PageNav>
    static Ref<T> create(Handler handler, const PageNavOptions& options = {}) {
        return make<T>(std::move(handler), options);
    }
    explicit PageNav(Handler handler, const PageNavOptions& options = {});

    // The two setters call no handler and show at the next frame.
    int currentPage() const { return currentPage_; }
    /// The next turn is reported even when it ends on this very page.
    void setCurrentPage(int page);
    int totalPage() const { return totalPage_; }
    void setTotalPage(int total);

    void clickLeft() { pageChange(currentPage_ - 1); }
    void clickRight() { pageChange(currentPage_ + 1); }
    void setBold(bool bold);
    TextField* pageField() const { return pageField_; }

protected:
    enum Arrow { LEFT = 1, RIGHT = 2 };

    /// An override makes `leftBtn_`, `pageField_` and `rightBtn_` itself.
    void build() override;
    /// An arrow that turns the page, not yet added; the options' index is replaced.
    Ref<Button> makeArrow(Arrow arrow, ButtonOptions options = {});
    virtual void pageChange(int page);
    /// After a setter: asks for `relayoutBtn` and `showPage` at the next frame.
    virtual void refresh();
    virtual void relayoutBtn();
    virtual void showPage();

    const PageNavOptions options_;
    Handler pageClickHandler_;
    Ref<Button> leftBtn_, rightBtn_;
    Ref<TextField> pageField_;
    int currentPage_ = 1, totalPage_ = 1, startPage_ = 1;
    std::optional<int> reportedPage_;

private:
    void onEnterFrame();
};

/// Has arrow pictures on the tablet.
class CommonPageNav : public PageNav {
public:
    using PageNav::PageNav;

protected:
    void build() override;
};

/// Arrows alone, which follow the setters at once.
class PageNavNotWithPageTxt : public CommonPageNav {
public:
    using CommonPageNav::CommonPageNav;

protected:
    void build() override;
    void refresh() override { relayoutBtn(); }
    void showPage() override {}
};
