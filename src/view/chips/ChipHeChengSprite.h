#pragma once

#include <optional>

#include "view/chips/ChipList.h"

class ChipItemBase;
class InputText;
class TextField;
namespace gc {
struct GC_CHIP_ITEM_COMPOSIT_SELECT;
}

/// The synthesis tab: a chip of the bag is chosen, the server answers with its recipe, its material and its product,
/// and Synth asks for as many syntheses as the count says. The rules are the server's: only a chosen chip is checked.
class ChipHeChengBase : public Sprite {
public:
    struct Look {
        const ChipList::Look& chips;
        Point chipList;
        std::vector<Rect> frames;  // the stretched frames under the bands and the list
        const char* frame;
        Ref<ChipItemBase> (*makeCell)(int gridIndex);
        const char* cellGround;
        std::array<Point, 4> materials;
        Point product;
        Point arrow;
        const char* bookSkin;
        Point book;
        Rect state;
        int stateSize;      // the field's own letters
        int stateLineSize;  // those of the recipe's two lines
        std::optional<Rect> productName;
        int productNameSize;
        Point synth;
        Rect count;  // the typed box, on its skin
        const char* countSkin;
        Point qty;
        Rect cost;
        int costSize;
        Rect materialsTitle;  // none wide fits its text
        Rect hint;
        Align headsAlign;  // of the title and the hint
        int hintText;
        std::optional<Point> prompt;  // "Choose targets"
        std::optional<Rect> chosenName, chosenAttributes;
        int textSize;
        int countSize;  // of the count field
        Color textColor;
        int chosenSize;
        std::optional<Point> divider;
        double dividerWidth;
        const char* dividerPicture;
    };

    void refresh();
    /// Empties the right side; the remembered chip, the level and the page stay.
    void clear();
    void showChipCompositInfo(const gc::GC_CHIP_ITEM_COMPOSIT_SELECT& terms);

    ChipList* chipList() const { return list_; }
    ChipItemBase* material(int index) const { return materials_.at(std::size_t(index)); }
    ChipItemBase* product() const { return product_; }
    InputText* countField() const { return count_; }

protected:
    ChipHeChengBase(Look&&) = delete;
    explicit ChipHeChengBase(const Look& look) : look_(look) {}
    void build() override;

private:
    void select(int cell);
    void pageShown();
    void blankChosen();
    void normaliseCount();
    void synth();

    const Look& look_;
    Ref<ChipList> list_;
    std::vector<Ref<ChipItemBase>> materials_;
    Ref<ChipItemBase> product_;
    Ref<TextField> state_, productName_, cost_, chosenName_, chosenAttributes_;
    Ref<InputText> count_;
    std::string uuid_;  // of the chip chosen last, for the life of the tab
    int selected_ = -1, maxCount_ = 1;
};

class ChipHeChengSprite final : public ChipHeChengBase {
public:
    ChipHeChengSprite();
};

class WebChipHeChengSprite final : public ChipHeChengBase {
public:
    WebChipHeChengSprite();
};
