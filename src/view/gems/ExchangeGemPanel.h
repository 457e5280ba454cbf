/*
 * Declares the exchange panel, whose shared base handles offers and stones while the two final
 * classes supply background and measures in initPanel.
 */
#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/gems/ExchangeGemItem.h"

/// Sells gems for stones.
class ExchangeGemPanelBase : public BasePanel {
public:
    static constexpr int ITEMS = 6;

    /// Slots beyond the list keep what they had.
    void setData(const std::vector<DiamondShopItemInfo>& offers);
    // Needs the label that layOut creates.
    void setStone(const int& stones);

protected:
    /// Asks for the offers.
    void didShow() override;
    ExchangeGemPanelBase() : BasePanel(PanelType::PANEL_EXCHANGE_GEM, false) {}
    template <class Slot>
    void layOut(Point firstSlot, Size pitch, const Rect& stoneLine, int textSize);

private:
    // Filled once by layOut; an offer's index in the list is its slot here.
    std::vector<Ref<ExchangeGemItemBase>> slots_;
    Ref<TextField> stones_;
};

class ExchangeGemPanel final : public ExchangeGemPanelBase {
    void initPanel() override;
};

class WebExchangeGemPanel final : public ExchangeGemPanelBase {
    void initPanel() override;
};
