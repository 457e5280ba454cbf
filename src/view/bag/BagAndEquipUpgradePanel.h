#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/contracts/IBagPanel.h"

class BagGrid;
class EquipUpgradeBase;
class TapBar;
struct EnhanceItem;
struct TabOptions;

/// The window of the item bag, the chip bag and enhancing. It only switches these pages and passes calls on to them.
class BagWindow : public BasePanel, public IBagPanel {
public:
    ~BagWindow() override;

    void tapItem(Event& event) override;

    void showBagPanel() override;
    void showEquipUpgradePanel() override;
    void resetTabBar() override;
    void refreshUpgradeCDButton() override;
    void toFirstLockedItem() override;

    void refreshEnhancing() override;

    Ref<BagGrid> getBagPanel() const;
    bool hasInit2() const { return enhancing_; }

protected:
    void willShow() override;
    void didClose() override;
    enum Tab { itemTab, chipTab, enhanceTab };

    BagWindow();
    /// Ends the making of the window, on its first tab.
    void addTabs(const TabOptions& options, Point place, const std::string& selected, const std::string& unselected);
    void closeButtonTapped();

    virtual Ref<BagGrid> makeGrid(Tab tab) = 0;
    virtual Ref<EquipUpgradeBase> makeEnhancing() = 0;
    /// For the buttons that lie on the window itself.
    virtual void showButtonsOf(Tab) {}

    Tab lastTapped_ = itemTab;

private:
    void tapHandler(int index);
    void showPage(Node* page);
    /// False while enhancing has not opened.
    bool showEquipUpgradeInfo();
    void handleResponder(const EnhanceItem& info);
    /// One-tap enhancing has been unlocked.
    void showCheckBox();
    /// Follows the bag model while the window lives.
    void followBag();
    /// Redraws one cell of the item bag or the chip bag, or without a slot its shown page.
    void redraw(int bagId, std::optional<int> slot = {});
    /// Also brings the enhancement page to the front.
    void playUpgradeEffect();

    Ref<TapBar> tabs_;
    Ref<Sprite> stage_;  // holds the shown page
    Ref<BagGrid> items_, chips_;
    Ref<EquipUpgradeBase> enhancing_;
};

class BagAndEquipUpgradePanel final : public BagWindow {
public:
    static inline Weak<BagAndEquipUpgradePanel> ins;
    BagAndEquipUpgradePanel();
    ~BagAndEquipUpgradePanel() override;

private:
    void initPanel() override;
    Ref<BagGrid> makeGrid(Tab tab) override;
    Ref<EquipUpgradeBase> makeEnhancing() override;
    void showButtonsOf(Tab tab) override;
    void tidy();

    Ref<Bitmap> ground_;
    Ref<Button> tidy_, inlay_;

protected:
    void willShow() override;
    void didClose() override;
};

class WebBagAndEquipUpgradePanel final : public BagWindow {
public:
    static inline Weak<WebBagAndEquipUpgradePanel> ins;
    WebBagAndEquipUpgradePanel() { ins = this; }

private:
    void initPanel() override;
    Ref<BagGrid> makeGrid(Tab tab) override;
    Ref<EquipUpgradeBase> makeEnhancing() override;
};
