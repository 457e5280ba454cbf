#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"
#include "shell/touch/TouchContracts.h"

class TextField;

/// A text cell of a row: its box in the row, and how the text sits in it.
struct RowCell {
    Rect box;
    Align align = Align::Center;
};

/// The texts of a row of the chamber's lists, one a cell, over a separator line. The whole row takes the touch and ends
/// it, unless its page is to turn from a swipe on it.
class ChamberRow : public Sprite, public IComponentTouch {
public:
    struct Look {
        std::vector<RowCell> cells;
        int textSize = 0;
        const char* line = nullptr;  // the separator's picture, or none
        Point linePlace;
        double lineWidth = 0;       // the separator's, or at 0 its picture's own
        bool turnsItsPage = false;  // a swipe that starts on the row turns the strip of pages that it lies on
        Size touch{};               // the area that takes the touch, or at 0 the box of all the cells
    };

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}
    bool isEventTerminator() const override { return !look_.turnsItsPage; }

protected:
    explicit ChamberRow(const Look& look) : look_(look) {}
    explicit ChamberRow(Look&&) = delete;
    /// Makes the cells and the line; a row that adds more calls it first.
    void build() override;
    void setCells(const std::vector<std::string>& texts, Color color);
    TextField* cell(std::size_t at) const { return cells_.at(at); }

private:
    const Look& look_;
    std::vector<Ref<TextField>> cells_;
};

/// The heads over the columns of a list, each from the left of its column, whatever the alignment of the cells under
/// it.
void addColumnHeads(Sprite* parent, Point place, const std::vector<RowCell>& cells,
                    const std::vector<std::string>& texts, int size, Color color);
