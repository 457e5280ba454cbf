#pragma once

#include <array>
#include <string>

#include "net/message/data/DiceData.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

/// A picture of the tablet's lucky die that takes taps and shows a tooltip while it is pressed.
class RuYiItem final : public Bitmap, public IComponentTouch, public ITips, public IMouseOver, public IMouseOut {
public:
    explicit RuYiItem(int index) : index_(index) { setTouchable(true); }

    void setBitmapData(const std::string& key);
    Callback<void(int)> callBackFunction;
    std::string tipsMsgInfo;
    void setEnable(bool enabled);
    bool enabled() const { return enabled_; }
    int index() const { return index_; }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;
    void showTips(Event& event) override;
    void mouseOver(Event& event) override;
    void mouseOut(Event& event) override;

private:
    const int index_;
    bool enabled_ = true;
};

/// A lucky die on the tablet's dice board: its icon, and the strip of its faces that slides out of it.
class WebChuangGuanRuYi final : public Sprite {
public:
    static constexpr int closeItem = 7;
    static constexpr double stripWidth = 280;

    void setMsginfo(const LuckyDice& dice);
    /// Whether the board lets a lucky throw go now.
    void canUsed(bool usable) { usable_ = usable; }
    /// Called with the kind and the face that the player throws.
    void setState(Callback<void(int kind, int face)> state) { state_ = std::move(state); }
    /// Called with the kind of a die that the player buys.
    void setBuy(Callback<void(int kind)> buy) { buy_ = std::move(buy); }

    RuYiItem* icon() const { return icon_; }
    Sprite* strip() const { return strip_; }
    RuYiItem* item(int index) const { return items_.at(std::size_t(index - 1)); }
    bool usable() const { return usable_; }

private:
    void build() override;
    void tapped(int index);

    Ref<RuYiItem> icon_;
    Ref<Sprite> clip_, strip_;
    std::array<Ref<RuYiItem>, closeItem> items_;  // the faces 1 to 6, then the close
    int canUse_ = 0, hasBuy_ = 0, riceType_ = 0;
    bool usable_ = true;
    Callback<void(int kind, int face)> state_;
    Callback<void(int kind)> buy_;
};
