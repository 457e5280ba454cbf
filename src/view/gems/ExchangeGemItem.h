#pragma once

#include "net/message/data/GemData.h"
#include "platform/display/Sprite.h"

class ButtonWithTips;
class GameImage;
class TextField;

/// A slot of the gem exchange.
class ExchangeGemItemBase : public Sprite {
public:
    static constexpr int START_TIPS_ID = 7612;  // plus the slot: why its offer is closed

    void setData(const DiamondShopItemInfo& offer, int slot);
    /// Enables the button, or lets its tooltip tell why not.
    void setBtnState(int stones);

    struct Look;

protected:
    void layOut(const Look& look);

private:
    void buy();

    std::optional<DiamondShopItemInfo> offer_;
    int slot_ = 0;
    Ref<GameImage> picture_;
    Ref<TextField> name_, price_;
    Ref<ButtonWithTips> exchange_;
};

class ExchangeGemItem final : public ExchangeGemItemBase {
    void build() override;
};

class WebExchangeGemItem final : public ExchangeGemItemBase {
    void build() override;
};
