#pragma once

#include <optional>

#include "components/ButtonType.h"
#include "net/message/data/CommonItem.h"
#include "net/message/data/TowerData.h"
#include "shell/Long.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/frame/BasePanel.h"

class Button;
class ButtonWithTips;
class DropDownMenu;
class Effect;
class GameImage;
class TextField;
class ViewScrollHolder;
namespace gc {
struct GC_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO;
}

/// Adds a gold star to a piece of equipment of purple or better, worn by a secretary or unused in the bag. The menu
/// chooses whose pieces are listed, four to a page; the piece selected is asked about, and the server's answer tells
/// what the star would change and cost and whether it may be added. The choice, the page and the selection last from
/// one opening to the next.
class EquipAddStarPanelBase : public BasePanel {
public:
    static constexpr int perPage = 4;

    /// A cell of the add-star window: the icon of one piece of equipment, or nothing. A tap on a piece hands the cell
    /// over; the window rings the one that it selects.
    class EquipUpgradeItem final : public Sprite, public IComponentTouch {
    public:
        EquipUpgradeItem(const char* frame, Callback<void(EquipUpgradeItem*)> onTap)
            : frame_(frame), onTap_(std::move(onTap)) {}

        /// Null empties it. `slot` is the place in the bag or on the secretary that it was filled from.
        void setData(const Ref<const CommonItem>& item, int slot);
        const Ref<const CommonItem>& data() const { return item_; }
        int bagIndex() const { return slot_; }
        void setRing(bool ringed);

        void touchOnItem(Event&) override {}
        void touchOutItem(Event&) override {}
        void tapItem(Event&) override;

    private:
        void build() override;

        const char* frame_;
        Callback<void(EquipUpgradeItem*)> onTap_;
        Ref<GameImage> icon_;
        Ref<const CommonItem> item_;
        int slot_ = -1;
    };

    struct Look {
        const char *background, *box, *cellFrame;
        ButtonType buttonKind;
        Rect listBox, infoBox;
        Point menu;
        int menuTextSize;  // 0 is the menu's own
        Point pager;
        Rect pagerWindow;
        double slipWidth;
        Size page;
        double cellSpace;
        Rect name, title, before, arrows, after, cost, noItem;
        Point exchange, starsAdd;
        int textSize, buttonSize, noItemSize;
        int nameText, titleText;
        Point effectOffset;  // from the selected cell
    };

    /// The answer about a piece; it comes also while the window is closed.
    void showEquipInfo(const UpdateGoldStarItemInfoData& info);

    Ref<DropDownMenu> menu;
    Ref<ViewScrollHolder> pager;
    Ref<Button> exchange;
    Ref<ButtonWithTips> starsAdd;
    Ref<TextField> noItemText, nameLine, beforeAttrs, arrows, afterAttrs, costLines;
    /// On the stage while it celebrates a star.
    Effect* starEffect() const { return effect_; }
    /// The cells of the page shown.
    std::vector<EquipUpgradeItem*> shownCells() const;

protected:
    void willShow() override;
    EquipAddStarPanelBase(Look&&) = delete;
    explicit EquipAddStarPanelBase(const Look& look) : BasePanel(PanelType::PANEL_EQUIP_ADD_STAR, false), look_(look) {}

private:
    void initPanel() override;
    void clickMenu(int position);
    void updatePages();
    Ref<Node> newPage(int index);
    void changeScene(int page);
    void selectItem(EquipUpgradeItem* cell);
    void clearInfo();
    void starAdded(const gc::GC_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO& message);
    void playEffect();
    void starsAddTapped();
    Ref<const CommonItem> itemAt(int slot) const;

    const Look& look_;
    Ref<TextField> title_;
    Ref<Sprite> effectHolder_;
    Ref<Effect> effect_;
    Weak<EquipUpgradeItem> selectedCell_;
    int menuIndex_ = 0, bagIndex_ = 0;
    bool bagSelected_ = false;
    std::optional<Long> secretaryId_;
    std::vector<int> candidates_;
    int currentPage_ = 0, pageCount_ = 0;
    bool hasShownFirst_ = false, resetting_ = false;
    std::string selectedUuid_;  // of the piece selected last, also while its page is not shown
    std::string starSentFor_;   // the piece that a star has been asked for, until its answer comes
    std::optional<UpdateGoldStarItemInfoData> info_;
};

class EquipAddStarPanel final : public EquipAddStarPanelBase {
public:
    EquipAddStarPanel();
};

class WebEquipAddStarPanel final : public EquipAddStarPanelBase {
public:
    WebEquipAddStarPanel();
};
