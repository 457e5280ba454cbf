#pragma once

#include "components/TapBar.h"
#include "net/message/data/RechargeData.h"
#include "view/common/frame/BasePanel.h"
#include "view/recharge/IRechargeActivityMainPanel.h"
#include "view/recharge/RechargeActivityBase.h"

class ArrowViewScrollHolder;
class PageNav;

/// The Super Event: the server's running reward events as tabs, four a page, and the details of the chosen one below
/// them. The kind of the details that the server sends chooses the view; the window keeps one view of each kind and
/// hands the updates of a kind to its view whether it shows or not.
class RechargeActivityMainPanelBase : public BasePanel, public IRechargeActivityMainPanel {
public:
    static constexpr int TITLE_NUM = 4;
    enum class Kind { RechargeReturn, CostReturn, ScoreExchange, ScoreLottery };
    struct Look {
        const char* background;
        TabOptions tabs;
        const char *selectedTab, *unselectedTab;  // null for the bar's own
        Point tabsPlace, content;
    };

    void setData(const std::vector<AllActivityInfoList>& events) override;
    /// Another role has entered: the views stop what runs in them.
    void clear() override;
    /// The id of the last event asked for.
    int currentActivityId() const { return currentId_; }
    /// Null before the kind's first details.
    RechargeActivityBase* view(Kind kind) const;
    RechargeActivityBase* shownView() const { return shown_; }
    int page() const { return page_; }
    int pageCount() const;

protected:
    RechargeActivityMainPanelBase(Look&&) = delete;
    explicit RechargeActivityMainPanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_RECHARGE_ACTIVITY, false), look_(look) {}

    /// The events of a page, for its tabs.
    std::vector<TapBarWithNum::Entry> tabsOf(int page) const;
    Ref<TapBarWithNum> makeBar(TapBar::Handler chosen);
    /// A tab of the page `page` was chosen.
    void tabChosen(int page, int tab);
    /// Another page shows; its first tab is chosen.
    void pageTurned(int page);

    virtual void initPages() = 0;
    /// Lays out the tabs of a new list, on its first page.
    virtual void showTabs() = 0;
    /// The bar that shows the event, if its page is built.
    virtual TapBarWithNum* barOf(int index) const = 0;
    virtual Ref<RechargeActivityBase> makeView(Kind kind) = 0;

    const Look& look_;
    std::vector<AllActivityInfoList> events_;
    int page_ = 0;
    bool filling_ = false;  // a bar that is filled reports no choice

private:
    void initPanel() override;
    void ask(int index);
    RechargeActivityBase* showView(Kind kind);
    void countChanged(int activityId, int count);

    int currentId_ = 0;
    std::array<Ref<RechargeActivityBase>, 4> views_;
    Ref<RechargeActivityBase> shown_;
};

/// The phone turns pages of tab bars in a looping pager with arrows.
class RechargeActivityMainPanel final : public RechargeActivityMainPanelBase {
public:
    RechargeActivityMainPanel();
    TapBarWithNum* singleBar() const { return bar_; }
    ArrowViewScrollHolder* pager() const { return pager_; }

private:
    void initPages() override;
    void showTabs() override;
    TapBarWithNum* barOf(int index) const override;
    Ref<RechargeActivityBase> makeView(Kind kind) override;
    Ref<Node> newPage(int page);

    Ref<TapBarWithNum> bar_;
    Ref<ArrowViewScrollHolder> pager_;
};

/// The tablet shows one bar with the tabs of the page, and arrows that stop at the ends.
class WebRechargeActivityMainPanel final : public RechargeActivityMainPanelBase {
public:
    WebRechargeActivityMainPanel();
    PageNav* nav() const { return nav_; }

private:
    void initPages() override;
    void showTabs() override;
    TapBarWithNum* barOf(int index) const override;
    Ref<RechargeActivityBase> makeView(Kind kind) override;
    void fillBar();

    Ref<TapBarWithNum> bar_;
    Ref<PageNav> nav_;
};
