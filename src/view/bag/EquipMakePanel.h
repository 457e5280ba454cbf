#pragma once

#include "components/DeviceLook.h"
#include "net/message/data/ForgeData.h"
#include "utils/TextStyle.h"
#include "view/bag/IEquipMake.h"
#include "view/common/frame/BasePanel.h"

class ButtonWithTips;
class GameImage;
class ViewScrollHolder;

/// The forge: the product of one recipe, its materials, and the buttons that make it from them or for diamonds.
class EquipMakeBase : public BasePanel, public IEquipMake {
public:
    ~EquipMakeBase() override;

    void setData(std::vector<SynthesisInfo> recipe, Craft craft) override;
    /// The offer outlives recipes and closings.
    void showMoneyMake(bool offered, int diamonds);

    Ref<Button> makeButton;

    struct Look {
        const char *frame, *slot, *buttonSkin;
        Color makeInk;  // of the forge button's label; the diamond button's is brown on both trees
        Rect productBox, materialBox;
        Point product, iconInSlot;
        Rect name, level, attributes;
        Point make, makeRaised, moneyMake;
        Point pagerAt;     // the strip of the materials' pages
        double pageWidth;  // from a page to the next
        Size page;         // what a page takes the swipes over
        Rect window;       // of the strip, where its pages show
        double barRaise;   // the dots above where the strip puts them
        double barHeight;  // of the dots' bar, 0 for its picture's own
        double slipWidth;
        Point firstMaterial;
        double materialStep;
        double nameY, countY, linkY, linkHeight;  // within a material's cell
        // The link wraps at this width around the middle of its picture: no wider than the window shows whole around
        // the first material, nor than the step to the next.
        double linkWidth;
        TextStyle::TextSize textSize, nameSize;
        bool cachedIcon = false;  // the product's icon keeps its picture for the next one
    };

protected:
    explicit EquipMakeBase(const Look& look);
    void layOut();

private:
    int materialCount() const;
    void showProduct(const SynthesisInfo& product);
    Ref<Node> makeMaterialPage(int page);
    void clickMakeHandler();
    void clickMoneyMakeHandler();

    const Look look_;
    std::vector<SynthesisInfo> recipe_;
    Ref<GameImage> icon_;
    Ref<TextField> name_, level_, attributes_;
    Ref<ButtonWithTips> moneyMake_;
    Ref<ViewScrollHolder> pager_;
};

class EquipMakePanel final : public EquipMakeBase {
public:
    EquipMakePanel();

private:
    void initPanel() override;
};

class WebEquipMakePanel final : public EquipMakeBase {
public:
    WebEquipMakePanel();

private:
    void initPanel() override;
};
