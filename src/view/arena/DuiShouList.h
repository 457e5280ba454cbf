#pragma once

#include <map>

#include "net/message/data/ArenaData.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/lists/RowList.h"

class TextField;
class GameImage;
class Bitmap;
class Button;
class DuiShowPanel;
class ViewScrollHolder;

/// One opponent: the head of the player's secretary, the name, the level and the place on the ladder. A tap anywhere
/// on it challenges the player; the server decides whether the challenge counts.
class DuiShouBar final : public Sprite, public IComponentTouch, public IMouseOver, public IMouseOut {
public:
    struct Look {
        const char* frame;      // behind the whole row
        const char* headFrame;  // behind the head; none draws nothing
        Rect head;              // the secretary's head
        const char* namePlate;  // behind the name
        Rect name, level, rank;
        bool rankCaption;    // "Rank：" before the place
        const char* emblem;  // a picture, or the skin of a small button where `button` is set
        Point emblemPlace;
        bool button;  // the emblem is a push button of its own
        int textSize;
        int levelSize;
        Color ink;
        bool hover;  // a mouse over the row lightens it
        // The width of the row's own area, which runs down to the foot of its challenge button: its touches are the
        // row's, and a page of such rows is as tall before their pictures have come as after. 0 takes only what the row
        // draws.
        double roomWidth;
    };

    DuiShouBar(Look&&, Callback<void(const ArenaMemberData&)>) = delete;
    DuiShouBar(const Look& look, Callback<void(const ArenaMemberData&)> challenge)
        : look_(look), challenge_(std::move(challenge)) {}

    void setData(int index, const ArenaMemberData& opponent);
    int index() const { return index_; }
    /// What the tutorial points at: the head's frame, or the row.
    Node* headBackground();

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override { challengeNow(); }
    void mouseOver(Event& event) override;
    void mouseOut(Event& event) override;

private:
    void build() override;
    void challengeNow();

    const Look& look_;
    const Callback<void(const ArenaMemberData&)> challenge_;
    int index_ = 0;
    ArenaMemberData opponent_;
    Ref<Bitmap> headFrame_;
    Ref<GameImage> head_;
    Ref<TextField> name_, level_, rank_;
};

/// The opponents of the arena, the best ranked first, as the model holds them. Rows are made one a frame behind the
/// busy mask at the first fill and reused by index afterwards; the list never asks the server itself.
class DuiShouListBase : public Sprite {
public:
    struct Look {
        Point step;  // from one row to the next
        Size view;   // the phone's scrolling window
        const DuiShouBar::Look* bar;
    };

    /// Rebuilds the rows from the model.
    void setData();
    /// Brings the end of the list into view and gives its last row, or what stands for it; empty when no row shows.
    Ref<Node> LastItem() { return lastItem(); }

protected:
    DuiShouListBase(Look&&, Callback<void(const ArenaMemberData&)>) = delete;
    DuiShouListBase(const Look& look, Callback<void(const ArenaMemberData&)> challenge)
        : look_(look), challenge_(std::move(challenge)) {}
    /// Shows the first `count` opponents of the model.
    virtual void show(int count) = 0;
    virtual Ref<Node> lastItem() = 0;
    Ref<DuiShouBar> makeRow() { return make<DuiShouBar>(*look_.bar, challenge_); }
    void fillRow(DuiShouBar& row, int index);

    const Look& look_;

private:
    const Callback<void(const ArenaMemberData&)> challenge_;
};

/// Rows that scroll; also tells the tutorial when they are there.
class DuiShouList final : public DuiShouListBase {
public:
    static inline Weak<DuiShouList> ins;
    explicit DuiShouList(Callback<void(const ArenaMemberData&)> challenge);

    /// True once the latest update has made and shown all its rows.
    bool dataGot() const { return dataGot_; }

private:
    void build() override;
    void show(int count) override;
    /// The scroll makes the row where the window had not.
    Ref<Node> lastItem() override;
    void filled();

    Ref<RowList<DuiShouBar>> rows_;
    bool dataGot_ = false;
};

/// Five opponents a page, on swiped pages that loop, with a dot for each page under them. A page is made, with its
/// cards, as it comes near the one in view, so that no length of the list makes more than a few.
class WebDuiShouList final : public DuiShouListBase {
public:
    static inline Weak<WebDuiShouList> ins;
    explicit WebDuiShouList(Callback<void(const ArenaMemberData&)> challenge);
    ~WebDuiShouList() override;

    ViewScrollHolder* pages() const { return pager_; }

private:
    void build() override;
    void show(int count) override;
    /// Opens the last page, and gives the head of its last card.
    Ref<Node> lastItem() override;

    void makeFirstPages(int pages);
    /// Hands the pages to the holder once the first are whole.
    void pageBuilt();
    Ref<DuiShowPanel> newPage(bool paced);
    Ref<Node> makePage(int index);
    /// Fills the page with its opponents, unless it holds those of the latest update already.
    void fillPage(DuiShowPanel& page, int index);
    /// The pages that lie beside it, made before, take the latest opponents before they come into view.
    void fillAround(int page, int pages);
    void settledOn(int page);

    Ref<ViewScrollHolder> pager_;
    std::map<int, Ref<DuiShowPanel>> first_;  // the pages that the holder shows first, until it takes them
    int count_ = 0;
    int update_ = 0;  // counts the updates, so that a page tells whether it shows the latest
    bool handedOver_ = false;
};
