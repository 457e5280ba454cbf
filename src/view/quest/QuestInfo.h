#pragma once

#include "platform/display/Sprite.h"
#include "view/quest/QuestKind.h"

class Button;
class Scroller;
class TextField;

/// One quest in full: its goal, tips and rewards, and the button that accepts it, gives it up or hands it in.
class QuestInfoBase : public Sprite {
public:
    struct Look {
        int textSize;
        Color headingInk, goalInk, ink;  // the headings, the goal text, and the tips and the chances
        Rect story, chances;
        Point button;
        Point amountOffset;      // from its icon
        const char* goalGround;  // under the goal, where the server's inks in it want a ground of their own, or none
    };

    /// Without a quest only the chances go.
    void setData(const QuestData* quest, QuestKind kind);

    Ref<Button> getRewardButton;

protected:
    explicit QuestInfoBase(Look&&) = delete;
    explicit QuestInfoBase(const Look& look);
    void build() override;
    virtual void fill(const QuestData& quest) = 0;
    virtual void handedIn() {}

    /// Fills the story's scroll area anew with the goal and the tips, and gives the y below them.
    double writeStory(const QuestData& quest);
    /// These add to the story at `y` and move `y` on.
    void addHeading(int textId, double& y);
    Ref<TextField> addParagraph(const std::string& markup, double& y, Color ink);
    /// The icon of a `ConstantType::MONEY_TYPE_...`, and the amount in plain digits.
    void addAmount(Sprite* parent, int moneyType, int amount, Point place) const;

    QuestKind kind_ = QuestKind::Main;
    Ref<Sprite> story_;
    Ref<Scroller> storyScroller_;

private:
    enum class Action { None, Accept, GiveUp, HandIn };

    void setButton(const QuestData& quest);
    void clickGetReward();

    const Look& look_;
    Ref<const QuestData> quest_;
    Action action_ = Action::None;
    Ref<TextField> chances_;
};

/// The rewards scroll with the story.
class QuestInfoPanel final : public QuestInfoBase {
public:
    static inline Weak<QuestInfoPanel> ins;
    QuestInfoPanel();

private:
    void build() override;
    void fill(const QuestData& quest) override;
    void handedIn() override { refreshQuestWindow(); }

    Ref<TextField> title_;
};

/// The rewards have an area of their own.
class WebQuestInfo final : public QuestInfoBase {
public:
    static inline Weak<WebQuestInfo> ins;
    WebQuestInfo();

    /// The button keeps its label.
    void clear();

private:
    void build() override;
    void fill(const QuestData& quest) override;

    Ref<Sprite> rewards_;
    Ref<Scroller> rewardScroller_;
};
