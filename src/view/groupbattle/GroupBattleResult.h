#pragma once

#include <array>
#include <vector>

#include "model/battle/BattleReport.h"
#include "view/common/frame/BasePanel.h"

class Bitmap;
class Effect;
class FrameStopEffect;
class Scroller;
class TextField;

/// The window that ends a group battle: the outcome, what each member of the group won, OK and Replay. Closing leads
/// back to the report's back face, else to the screen of its battle type.
class GroupBattleResultBase : public BasePanel {
public:
    struct RowLook {
        double height;  // between two rows
        Rect name;
        int textSize;
        Point firstSlot;
        double slotStep;
        const char *coin, *exp, *honour;
    };
    struct Look {
        const char* background;
        Rect grid;
        Size size;
        Rect loseText;
        int textSize;
        Rect listTitle;  // in the list
        int titleId, titleSize;
        Point list;
        Size scroller;
        RowLook row;
        int noneId;
        Point winEffect, loseEffect;
        std::array<Point, 3> fireworks;
        const char* buttonSkin;
        Point replay, ok;
        int buttonTextSize;
    };

    /// One member's rewards.
    class Item;

    void show() override;
    void close() override;
    void setData(const BattleResult& result);
    /// Closes the window and leads nowhere, as for a replay.
    void hideWithoutReturn();

    Ref<Button> okBtn, replayBtn;
    Ref<TextField> loseText;
    Ref<Sprite> winPrieShow;
    Ref<Scroller> scroller;
    std::vector<Ref<Item>> rows;
    Ref<FrameStopEffect> resultEffect;
    std::array<Ref<Effect>, 3> fireworks;

protected:
    explicit GroupBattleResultBase(Look&&) = delete;
    explicit GroupBattleResultBase(const Look& look);
    /// Whether a tutorial step keeps a touch of the stage from closing the window.
    virtual bool tutorialHoldsStage() const = 0;
    /// Whether Replay only closes.
    virtual bool replayCloses() const { return false; }

private:
    void initPanel() final;
    void replay();
    void stageTouched(Event& event);
    void stopListening();
    void disposeEffects();
    void startFireworks();
    void setDetailData(const std::vector<BattleResult::PlayerBonus>& bonuses);
    /// Where the player goes once the window is closed.
    void route();
    void returnTo(FaceType face);

    const Look& look_;
    Ref<Sprite> rowHolder_;
    int _battleType = 0;
};

class GroupBattleResultBase::Item final : public Sprite {
public:
    Item(RowLook&&, int) = delete;
    explicit Item(const RowLook& look, int noneId) : look_(look), noneId_(noneId) {}

    void setData(const BattleResult::PlayerBonus& bonus);

    Ref<TextField> nameText, noneText;
    struct Slot {
        Ref<Bitmap> icon;
        Ref<TextField> amount;
    };
    std::vector<Slot> slots;

private:
    void build() override;
    Slot& slot(std::size_t k);

    const RowLook& look_;
    int noneId_;
};

/// The phone's window.
class GroupBattleResult final : public GroupBattleResultBase {
public:
    GroupBattleResult();

private:
    bool tutorialHoldsStage() const override;
    bool replayCloses() const override;
};

/// The window of the tablet and the web.
class WebGroupBattleResultPanel final : public GroupBattleResultBase {
public:
    WebGroupBattleResultPanel();

private:
    bool tutorialHoldsStage() const override;
};
