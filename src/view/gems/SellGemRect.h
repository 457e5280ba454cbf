/*
 * Declares the drop area for selling gems. The base handles the drop and the tips, and the web
 * variant adds a highlight under the mouse. The owner sets dropped to learn which item was
 * released.
 */
#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class IItem;

/// A gem that is dropped on it is sold.
class SellGemRectBase : public Sprite, public ITouchUp, public ITips {
public:
    void touchUp(Event& event) override;
    void showTips(Event& event) override;

    Callback<void(const IItem& dragged)> dropped;

protected:
    void layOut(const char* frame, Size size, int textSize, double textTop, int tipWidth);

private:
    // Set by layOut and read by showTips.
    int tipWidth_ = 0;
};

class SellGemRect final : public SellGemRectBase {
    void build() override;
};

class WebSellGemRect final : public SellGemRectBase, public IMouseOver, public IMouseOut {
public:
    void mouseOver(Event& event) override;
    void mouseOut(Event&) override { setFilters({}); }

private:
    void build() override;
};
