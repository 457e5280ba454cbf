#pragma once

#include <vector>

#include "model/battle/BattleReport.h"
#include "view/common/battle/BattleOutcomePanel.h"
#include "view/groupbattle/IGroupBattleResult.h"

class Bitmap;
class Scroller;
class TextField;

/// The window that ends a group battle: the outcome, what each member of the group won, OK and Replay. Closing leads
/// back to the report's back face, else to the screen of its battle type.
class GroupBattleResultBase : public BattleOutcomePanel, public IGroupBattleResult {
public:
    void hideWithoutReturn() override { BattleOutcomePanel::hideWithoutReturn(); }

    struct RowLook {
        double height;  // between two rows
        Rect name;
        int textSize;
        Point firstSlot;
        double slotStep;
        const char *coin, *exp, *honour;
    };
    struct Look {
        const BattleOutcomePanel::Look& frame;
        Rect loseText;
        int textSize;
        Rect listTitle;  // in the list
        int titleId, titleSize;
        Point list;
        Rect scroller;  // in the list
        RowLook row;
        int noneId;
    };

    /// One member's rewards.
    class Item;

    void setData(const BattleResult& result) override;

    Ref<TextField> loseText;
    Ref<Sprite> winPrieShow;
    Ref<Scroller> scroller;
    std::vector<Ref<Item>> rows;

protected:
    explicit GroupBattleResultBase(Look&&) = delete;
    explicit GroupBattleResultBase(const Look& look);

private:
    void initContent() final;
    void leave() final;
    void replayed() final;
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
    /// In the tutorial Replay only closes.
    bool replayCloses() const override;
};

/// The window of the tablet and the web.
class WebGroupBattleResultPanel final : public GroupBattleResultBase {
public:
    WebGroupBattleResultPanel();
};
