#pragma once

#include <array>

#include "platform/display/Sprite.h"
#include "shell/CDManager.h"
#include "shell/touch/TouchContracts.h"
#include "view/contracts/ICDQueueModule.h"

class Bitmap;
class TextField;
struct CdQueueInfoData;

/// One slot of the cool-down queue. It counts down the record itself, so the model always has the time that is left.
class CDItemBase : public Sprite, public ICDItem, public ICDQueueItem, public IComponentTouch, public ITips {
public:
    /// A null record is ignored.
    void setData(CdQueueInfoData* record);
    void run() override;
    int getCurrentLeftTime() const override;
    int cdIndex() const override;
    bool open() const;
    void getAllIncome(bool noneLeft) override;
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
    void finish();
    void showTimeLeft();
    /// Whether the wait runs, so that a tap asks to end it.
    virtual bool counts() const { return getCurrentLeftTime() > 0; }
    /// A record has arrived that starts a wait, or one that does not.
    virtual void waitStarted() {}
    virtual void waitCancelled() {}
    virtual void tick() = 0;
    /// The label is about to show what the company model says.
    virtual void collectionsChecked(bool /*noneLeft*/) {}
    virtual void showPlate() {}
    virtual void openTraining() = 0;

    Ref<CdQueueInfoData> record_;
    bool noCollectionsLeft_ = false;  // holds the countdown

private:
    int kind() const;
    void setLabel(const std::string& text, Color color, bool leadsSomewhere = false);
    void openFeature();

    const Look& look_;
    Ref<Bitmap> icon_, arrow_;
    Ref<TextField> label_, time_;
};

/// A row of the phone's window. Its first tick shows the full time.
class CDItem final : public CDItemBase {
public:
    CDItem() : CDItemBase(look) {}
    void touchOnItem(Event& event) override;
    void touchOutItem(Event& event) override;

private:
    static const Look look;

    void build() override;
    bool counts() const override { return CDItemBase::counts() && !noCollectionsLeft_; }
    void waitStarted() override;
    void waitCancelled() override { CDManager::removeItem(this); }
    void tick() override;
    void collectionsChecked(bool noneLeft) override { getAllIncome(noneLeft); }
    void showPlate() override;
    void openTraining() override;

    Ref<Bitmap> background_, plate_;
};

/// A line of the tablet's strip. A wait ends one tick after it has run out, or has been cut short by the server.
class WebCDItem final : public CDItemBase {
public:
    WebCDItem() : CDItemBase(look) {}

private:
    static const Look look;

    void build() override;
    void tick() override;
    void openTraining() override;
};
