#pragma once

#include "platform/text/TextFormat.h"
#include "view/common/lists/RowList.h"
#include "view/quest/QuestItem.h"

/// The quests of one tab, in the model's order. Rows are made when first needed and then reused by position.
class QuestListBase : public Sprite {
public:
    struct Look {
        Size view;
        double rowStep;
        int tipSize;
        Color tipInk;
        Align tipAlign;
    };

    /// The first fill makes one row a frame, behind the busy mask, and then shows them all.
    void setData(QuestKind kind);
    /// Empty while no row shows.
    Ref<QuestRow> firstItem() const { return rows_->row(0); }

protected:
    QuestListBase(Look&&, QuestChosen) = delete;
    QuestListBase(const Look& look, QuestChosen onTap);
    void build() override;
    virtual Ref<QuestRow> makeRow() = 0;
    /// The end of every fill.
    virtual void filled() = 0;
    int questCount() const;
    /// Null where the model has none.
    Ref<const QuestData> questAt(int position) const;

    QuestChosen onTap_;
    QuestKind kind_ = QuestKind::Main;
    Ref<RowList<QuestRow>> rows_;

    virtual void fillRow(QuestRow& row, int position) { row.setData(questAt(position), kind_); }

private:
    void endFill();

    Ref<TextField> lockedTip_;
    const Look& look_;
};

class QuestListPanel final : public QuestListBase {
public:
    static inline Weak<QuestListPanel> ins;
    explicit QuestListPanel(QuestChosen onTap);

private:
    Ref<QuestRow> makeRow() override { return make<QuestItem>(onTap_); }
    void filled() override;
};

/// Keeps one row selected: the first, after every fill, and then the one tapped.
class WebQuestList final : public QuestListBase {
public:
    explicit WebQuestList(QuestChosen onTap);

private:
    Ref<QuestRow> makeRow() override;
    void fillRow(QuestRow& row, int position) override;
    void filled() override;
    /// The selection goes with the position, whichever row shows it.
    void choose(int position);

    int chosen_ = 0;
};
