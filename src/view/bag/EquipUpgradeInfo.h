#pragma once

#include <map>

#include "platform/display/Sprite.h"
#include "shell/Long.h"

class CDButton;
class CheckBox;
class CoolDownSlot;
class DropDownMenu;
class Effect;
class EquipUpgradeItem;
class ItemPage;
class TextField;
class ViewScrollHolder;
struct CommonItem;
struct EnhanceItem;

/// The enhancement page: a wearer or the bag, a strip of that owner's equipment, and the terms of the selected piece.
/// The server judges every request; the page holds none back for lack of gold or for the level.
class EquipUpgradeBase : public Sprite {
public:
    ~EquipUpgradeBase() override;

    /// Reads the owners and their equipment anew.
    void refresh();
    void showInfo(const EnhanceItem& info);
    void refreshUpgradeCDButton();
    void tufeiLeftTime(int milliseconds);
    void playUpgradeEffect();
    /// Shows the two one-tap options, for good.
    void showCheckBox();
    /// Unticks them.
    void cancleAutomic();
    void foldList();

    Ref<CDButton> enhanceButton;
    Ref<CheckBox> clearCD, strengthOnce;

protected:
    struct Look;
    explicit EquipUpgradeBase(const Look& look);
    explicit EquipUpgradeBase(Look&&) = delete;

private:
    void build() override;
    void addTerms();
    Ref<CheckBox> addOption(int textId, Point place, Callback<> onTap);
    Ref<ItemPage> pageAt(int page);

    void clickMenu(int position);
    void changeScene(int page);
    Ref<const CommonItem> equipmentAt(int key) const;
    void selectItem(EquipUpgradeItem* cell);
    void showTerms(bool shown);

    void enhance();
    void clickClearCDHandler();
    void clickStrengthOnceHandler();
    void clearStrengthOnce(bool confirmed);

    const Look& look_;
    Ref<DropDownMenu> downList_;
    Ref<ViewScrollHolder> strip_;
    std::map<int, Ref<ItemPage>> pages_;
    Ref<Sprite> terms_, effectHolder_;
    Ref<TextField> name_, level_, attributes_, cost_, nothing_;
    Ref<Effect> effect_;

    std::vector<Long> wearers_;  // the entries of the menu, but for its last: the bag
    int position_ = 0;
    std::optional<Long> wearer_;  // none for the bag
    std::vector<int> keys_;       // the cells of the bag or the slots of the wearer, as listed
    bool listIsNew_ = false;
    Weak<EquipUpgradeItem> selected_;
    std::optional<std::string> selectedUuid_;
    Weak<const CoolDownSlot> enhanceWait_;  // the slot that the button counts down
};

class EquipUpgradeInfo final : public EquipUpgradeBase {
public:
    static inline Weak<EquipUpgradeInfo> ins;
    EquipUpgradeInfo();
};

class WebEquipupgradeInfo final : public EquipUpgradeBase {
public:
    WebEquipupgradeInfo();
};
