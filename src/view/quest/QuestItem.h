/*
 * Declares the rows of the quest list. The base holds the quest, its kind, the title and the tap
 * callback, and leaves the rest of the drawing to showState, which setData calls after storing the
 * new quest. The tablet's row adds the touch handling for its highlight and the selection that its
 * list sets.
 */
#pragma once

#include "components/RadioItemGroup.h"
#include "platform/Clock.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "view/quest/QuestKind.h"

class Bitmap;
class Button;
class TextField;

/// A row of the quest list. Without a quest it is empty and ignores touches.
class QuestRow : public Sprite, public IComponentTouch {
public:
    void setData(const QuestData* quest, QuestKind kind);

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override;

protected:
    explicit QuestRow(QuestChosen onTap) : onTap_(std::move(onTap)) {}
    /// Everything but the title's text.
    virtual void showState() = 0;

    Ref<const QuestData> quest_;
    QuestKind kind_ = QuestKind::Main;
    // Each subclass creates this in its build, so setData must not run before that.
    Ref<TextField> title_;

private:
    // Private, so a subclass that overrides tapItem calls the base's version to pass the quest on.
    QuestChosen onTap_;
};

/// With a summary, and a button of its own for a finished quest.
class QuestItem final : public QuestRow {
public:
    static constexpr Size size{464, 92};

    explicit QuestItem(QuestChosen onTap);

    Ref<Button> getRewardBtn;

private:
    void build() override;
    void showState() override;
    void collect();

    Ref<TextField> summary_;
    Ref<Bitmap> newMark_;
};

class WebQuestItem final : public QuestRow, public IRadioItem {
public:
    static constexpr Size size{264, 40};

    explicit WebQuestItem(QuestChosen onTap);

    // The outline's visibility is itself the state; there is no separate flag to keep in step.
    bool selected() const { return outline_->visible(); }
    void setSelected(bool selected) override { outline_->setVisible(selected); }

    void touchOnItem(Event&) override;
    void touchOutItem(Event&) override { endPress(); }
    void tapItem(Event& event) override;

private:
    void build() override;
    void showState() override;
    void endPress();

    Ref<Bitmap> highlight_, doneMark_;
    Ref<Shape> outline_;
    Ref<TextField> underWay_;
    // The pending highlight timer, or 0 when none is waiting.
    TimerId press_ = 0;
};
