/*
 * Declares a window that records itself in a static weak handle when constructed, and gives out
 * the view it creates in initPanel.
 */
#pragma once

#include "view/common/frame/BasePanel.h"

class MysteryShopView;

/// The mystery shop of the tablet, a window.
class WebMysticalShopPanel final : public BasePanel {
public:
    static inline Weak<WebMysticalShopPanel> ins;
    WebMysticalShopPanel() : BasePanel(PanelType::PANEL_MYSTICAL_SHOP, false) { ins = this; }

    MysteryShopView* view() const { return view_; }

private:
    void initPanel() override;

    Ref<MysteryShopView> view_;
};
