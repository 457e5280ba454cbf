#pragma once

#include <optional>

#include "model/ItemBag.h"
#include "view/chips/ChipList.h"

class ChipItemBase;
class InputText;
class TextField;
namespace gc {
struct GC_CHIP_ITEM_TRANSFORM_SELECT;
}

/// The conversion tab: a source chip of the bag is chosen, the server answers with the chips of its level that it can
/// become, one of them is chosen, and Convert asks for as many conversions as the count says. Only a source and a
/// target are checked here; counts and costs are the server's.
class ChipZhuanHuanBase : public Sprite {
public:
    static constexpr int targetCells = 8;

    struct Look {
        const ChipList::Look& chips;
        Point chipList;
        std::vector<Rect> frames;
        const char* frame;
        Ref<ChipItemBase> (*makeCell)(int gridIndex);
        const char* cellGround;
        Point firstTarget;
        Size targetPitch;
        Point source;
        std::optional<Point> target, arrow;  // the chosen target's own cell
        std::optional<Rect> targetName, targetAttributes, sourceName, sourceAttributes;
        std::optional<Point> convertTo, prompt;
        Rect hint;
        Point qty;
        Rect count;
        const char* countSkin;
        double countInset;  // of the field on its skin, at each side
        Rect cost;
        Point convert;
        int textSize;
        int countSize;   // of the count field
        int promptSize;  // of the prompt above the list
        Color textColor;
        int hintSize, costSize, bandSize;
        std::optional<Point> divider;
        const char* dividerPicture;
        int firstTerms;                  // cost, currency and greatest count before the first answer
        const char* countAtLevelChange;  // what the count field shows after a change of level
        bool emptyAnswerKeepsTerms;      // an answer without targets changes only the list
    };

    void refresh();
    /// No source and no target, and the right side empty; the remembered chip, the level, the page and the terms of
    /// the last answer stay.
    void clear();
    void showChipZhuanHuanInfo(const gc::GC_CHIP_ITEM_TRANSFORM_SELECT& terms);

    ChipList* chipList() const { return list_; }
    ChipItemBase* target(int index) const { return targets_.at(std::size_t(index)); }
    ChipItemBase* sourceCell() const { return source_; }
    InputText* countField() const { return count_; }

protected:
    ChipZhuanHuanBase(Look&&) = delete;
    explicit ChipZhuanHuanBase(const Look& look) : look_(look) {}
    void build() override;

private:
    void select(int cell);
    void pickTarget(int index);
    void dropTarget();
    void ringTarget(int index);
    void normaliseCount();
    void showCost();
    void convert();

    const Look& look_;
    Ref<ChipList> list_;
    std::vector<Ref<ChipItemBase>> targets_;
    Ref<ChipItemBase> source_, target_;
    Ref<TextField> cost_, targetName_, targetAttributes_, sourceName_, sourceAttributes_;
    Ref<InputText> count_;
    ItemList offered_;  // the targets of the last answer
    std::string uuid_;
    int selected_ = -1, ringedTarget_ = -1;
    int from_ = -1, toTemplate_ = -1;
    int unitCost_ = 0, moneyType_ = 0, maxCount_ = 0;
};

class ChipZhuanHuanSprite final : public ChipZhuanHuanBase {
public:
    ChipZhuanHuanSprite();
};

class WebChipZhuanHuanSprite final : public ChipZhuanHuanBase {
public:
    WebChipZhuanHuanSprite();
};
