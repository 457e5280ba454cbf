#pragma once

#include "components/TapItem.h"
#include "net/message/data/PrizeData.h"
#include "view/common/frame/BasePanel.h"
#include "view/contracts/IMallPanel.h"

class PresentBagBase;
class TapBar;
class VipPanelBase;
namespace gc {
struct GC_SHOW_CHARGE_PANEL;
}

/// The mall: the VIP page on tab 1 and the packs on tab 2, each made when it is first needed and asked for whenever
/// its tab is chosen. Before a tab was chosen, and while the bar has neither tab, it shows the packs.
class MallPanelBase : public BasePanel, public IMallPanel {
public:
    struct Look {
        const char* background;
        int titleId;  // 0 for none
        const char* vipLabel;
        int vipLabelId;  // 0: `vipLabel` as it stands
        TabOptions tabs;
        Point tabsPlace, pagePlace;
        const char *selectedTab, *unselectedTab;
        bool repeatsChosenTab;  // a choice of the chosen tab asks again
        bool (*hasTabs)();
    };
    static constexpr int vipTab = 1, packTab = 2;

    void setCurrentTapIndex(int index) override;
    void showVipPanel() override;
    void showPresentList(const std::vector<UserPrizeInfoData>& list) override;
    /// Forgets the pages, the typed code and the chosen tab, which belong to the role that leaves.
    void clear() override;
    /// 0 before a tab was chosen.
    int chosenTab() const { return chosen_; }
    PresentBagBase* packView() const { return packs_; }
    VipPanelBase* vipPage() const { return vip_; }

protected:
    MallPanelBase(Look&&) = delete;
    explicit MallPanelBase(const Look& look) : BasePanel(PanelType::PANEL_CHARGE, false), look_(look) {}
    virtual Ref<VipPanelBase> makeVipPage() = 0;
    virtual Ref<PresentBagBase> makePackView() = 0;
    /// What the packs' tab asks for besides the list.
    virtual void askPacks() {}
    /// What the pack view makes of a VIP record.
    virtual void vipArrived(const gc::GC_SHOW_CHARGE_PANEL&) {}

    Ref<VipPanelBase> vip_;
    Ref<PresentBagBase> packs_;

private:
    void initPanel() final;
    void addTabs();
    void tapTab(int position);
    void choose(int tab);
    void showPage(Node* page);
    PresentBagBase* ensurePacks();
    void takeVipRecord(const gc::GC_SHOW_CHARGE_PANEL& info);
    void prizeTaken(int uniqueId);

    const Look& look_;
    Ref<TapBar> tabs_;
    int chosen_ = 0;
};

class MallPanel final : public MallPanelBase {
public:
    static inline Weak<MallPanel> ins;
    MallPanel();

private:
    Ref<VipPanelBase> makeVipPage() override;
    Ref<PresentBagBase> makePackView() override;
    void askPacks() override;
    void vipArrived(const gc::GC_SHOW_CHARGE_PANEL& info) override;
};

class WebMallPanel final : public MallPanelBase {
public:
    static inline Weak<WebMallPanel> ins;
    WebMallPanel();

private:
    Ref<VipPanelBase> makeVipPage() override;
    Ref<PresentBagBase> makePackView() override;
};
