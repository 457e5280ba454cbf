#pragma once

#include "net/message/data/ChamberEventData.h"
#include "shell/touch/TouchContracts.h"
#include "view/chamberevents/ICommerceWeiYangPanel.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"

class ButtonWithTips;
class GameImage;
class NineSlice;
class TextField;
class TipsTextField;
namespace gc {
struct GC_FEED_CAT_PANNEL_CONTENT;
}

/// A food of the fortune cat, with what it brings and costs, and its Feed button.
class CatFoodRow final : public Sprite {
public:
    struct Look {
        const char* ground;  // of every food, dark
        Size size;
        const char* feedSkin;
        int textSize;
        const char *blessText, *honorText, *costText;  // game words
    };

    explicit CatFoodRow(const Look& look) : look_(look) {}
    explicit CatFoodRow(Look&&) = delete;
    void setData(int position, const CatFoodInfoData& food);
    TextField* costLine() const { return cost_; }
    NineSlice* ground() const { return ground_; }

    Ref<ButtonWithTips> feedBtn;

private:
    void build() override;

    const Look& look_;
    Ref<NineSlice> ground_;
    int foodType_ = 0;
    Ref<GameImage> picture_;
    Ref<TextField> name_, bless_, honor_, cost_;
};

/// The tablet's picture of the cat, which tells what feeding it does when pressed.
class CatImage final : public Sprite, public ITips {
public:
    void setImagePath(const std::string& path);
    void showTips(Event& event) override;

private:
    void build() override;

    Ref<GameImage> picture_;
};

/// The fortune cat: its level and spirit, and the foods that feed it. The tablet's window also shows the cat and who
/// fed it, whose names open the player menu.
class CommerceWeiYangPanelBase : public BasePanel, public ICommerceWeiYangPanel {
public:
    struct Look {
        const char* background;
        int textSize;
        bool showsCat;  // and the records
        Point level, spirit;
        CatFoodRow::Look food;
        RowLook foods;
        Point foodsPlace;
        Rect recordBox;
    };

    void setData(const gc::GC_FEED_CAT_PANNEL_CONTENT& content) override;
    /// From the link of a record: the second piece is the player's id, all after the second "-" the name.
    void recordLinked(const std::string& link);

    Ref<RowList<CatFoodRow>> foodRows;
    Ref<RowList<TextField>> recordRows;
    Ref<TipsTextField> levelTxt;
    Ref<NineSlice> levelPatch;  // the black patch under the level, where the cat is shown

protected:
    explicit CommerceWeiYangPanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_COMMERCE_ACTIVITY_SHANG_XIANG, false), look_(look) {}
    explicit CommerceWeiYangPanelBase(Look&&) = delete;

private:
    void initPanel() final;

    const Look& look_;
    std::vector<CatFoodInfoData> foods_;
    std::vector<std::string> records_;
    Ref<TipsTextField> spiritTxt_;
    Ref<TextField> catCaption_;  // the phone's, after the level
    Ref<CatImage> cat_;
};

class CommerceWeiYangPanel final : public CommerceWeiYangPanelBase {
public:
    CommerceWeiYangPanel();
};

class WebCommerceWeiYangPanel final : public CommerceWeiYangPanelBase {
public:
    WebCommerceWeiYangPanel();
};
