#pragma once

#include <array>

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class CoolDownSlot;
class TextField;

/// One slot of the cool-down queue, as the row of the HUD shows it: it follows the slot of `CoolDownModel`.
class CDItemBase : public Sprite, public IComponentTouch, public ITips {
public:
    /// A null slot is ignored.
    void follow(const CoolDownSlot* slot);
    const CoolDownSlot* slot() const { return slot_; }
    int getCurrentLeftTime() const;
    int cdIndex() const;
    bool open() const;
    /// For the revenue row: the day's collections are used up, so its wait stands still; or no longer are.
    void getAllIncome(bool noneLeft);
    void reshowLabel();

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;
    void showTips(Event& event) override;

protected:
    struct Look {
        std::array<const char*, 5> icons;  // by the record's number, from 1
        Point icon;
        Rect label, time;
        int textSize;
        bool timeCentred;
        const char* arrowPicture;
        Point arrow;
    };
    explicit CDItemBase(Look&&) = delete;
    explicit CDItemBase(const Look& look) : look_(look) {}

    void build() override;
    /// Whether the wait runs, so that a tap asks to end it.
    virtual bool counts() const { return getCurrentLeftTime() > 0; }
    /// The server has freed the slot before its end.
    virtual void waitCut() { finish(); }
    /// The label is about to show what the company model says.
    virtual void collectionsChecked(bool /*noneLeft*/) {}
    virtual void showPlate() {}

    bool noCollectionsLeft_ = false;  // holds the countdown

private:
    int kind() const;
    void taken();
    void changed(int millisecondsLeft);
    void finish();
    void setLabel(const std::string& text, Color color, bool leadsSomewhere = false);
    void openFeature();

    const Look& look_;
    Ref<const CoolDownSlot> slot_;
    bool counting_ = false;
    Ref<Bitmap> icon_, arrow_;
    Ref<TextField> label_, time_;
};

/// A row of the phone's window.
class CDItem final : public CDItemBase {
public:
    CDItem() : CDItemBase(look) {}
    void touchOnItem(Event& event) override;
    void touchOutItem(Event& event) override;

private:
    static const Look look;

    void build() override;
    bool counts() const override { return CDItemBase::counts() && !noCollectionsLeft_; }
    void waitCut() override {}
    void collectionsChecked(bool noneLeft) override { getAllIncome(noneLeft); }
    void showPlate() override;

    Ref<Bitmap> background_, plate_;
};

/// A line of the tablet's strip.
class WebCDItem final : public CDItemBase {
public:
    WebCDItem() : CDItemBase(look) {}

private:
    static const Look look;

    void build() override;
};
