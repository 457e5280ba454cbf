#pragma once

#include "view/common/items/ItemGrid.h"

class TextField;

/// A cell of the business souls: a secretary's slot, a cell of the soul bag or a tile of the hunt. It shows the soul's
/// name and level in the colour of its quality, the level at which a locked slot opens, and a ring while selected; it
/// decides nothing and reports taps and drops to its screen.
class MingGeItemGridBase : public ItemGrid {
public:
    struct Look {
        const char* plate;  // behind the name; none
        Point plateAt;
        Rect levelLine, nameLine;
        int textSize;
        const char* levelWord;  // before the level
        bool hardEdge;          // a black edge of one pixel, where the others glow black
        Point itemAt, lockAt;
        const char* ring;
        Point ringAt;
    };

    MingGeItemGridBase(ItemGridType type, Look&&) = delete;
    MingGeItemGridBase(ItemGridType type, const Look& look) : ItemGrid(type), look_(look) {}

    /// A locked slot names its opening level, read from the server's constants.
    void setEnable(bool enabled) override;
    /// Nothing while locked; the item lies above the background, under the texts.
    void setItem(IItem* cell) override;
    void clear() override;
    void setNameLevel(int rarity, const std::string& name, int level);
    void setIsSelected(bool selected);
    bool getIsSelected() const { return selected_; }

    void tapItem(Event& event) override;
    void touchUp(Event& event) override;

    /// From the dragged soul's bag and place to this cell's.
    Callback<void(int fromBag, int fromIndex, int toBag, int toIndex)> moved;
    Callback<void(int bag, int index, bool enabled)> selected;

    /// The first of the server's constants that give the slots' opening levels, for slot 0.
    static constexpr int firstSoulSlotLevel = 5001;
    static constexpr int slots = 6;

private:
    void build() override;
    Point inset() const override { return look_.itemAt; }

    const Look& look_;
    bool selected_ = false;
    Ref<TextField> name_, level_;
    Ref<Bitmap> ring_;
};

class MingGeItemGrid final : public MingGeItemGridBase {
public:
    explicit MingGeItemGrid(ItemGridType type);
    /// The soul of an offer of the exchange: its lines take the row's size and its level reads "Lv.".
    struct OfOffer {};
    MingGeItemGrid(ItemGridType type, OfOffer);
};

class WebMingGeItemGrid final : public MingGeItemGridBase {
public:
    explicit WebMingGeItemGrid(ItemGridType type);
};
