#pragma once

#include <array>

#include "net/message/s2c/MycarGCMessage.h"
#include "platform/display/Sprite.h"

class Button;
class ButtonWithTips;
class Effect;
class GameImage;
class ProgressBar;
class RideSkillIcon;
class TapBar;
class TextField;

/// One item of a skill's upgrade or reset: its picture, name and count, and Use, which hands on the item's id.
class RideSkillUsePropItem final : public Sprite {
public:
    struct Look {
        const char *ground, *useSkin;
        Size size;
        Point icon, use;
        Rect name;
        double iconSide;
        int textSize, useText, placeholder;
        std::string (*picture)(const std::string& icon);
    };

    RideSkillUsePropItem(const Look& look, Callback<void(int itemId)> onUse) : look_(look), onUse_(std::move(onUse)) {}
    RideSkillUsePropItem(Look&&, Callback<void(int)>) = delete;

    /// Empty blanks the row, whose Use then does nothing.
    void setData(const CarSkillLevelInfo* item);
    void setTips(const std::string& markup);
    /// 0 when the row holds no item.
    int getItemId() const { return item_ ? item_->itemId : 0; }

    Ref<ButtonWithTips> use;

private:
    void build() override;
    void used();

    const Look& look_;
    Callback<void(int)> onUse_;
    std::optional<CarSkillLevelInfo> item_;
    Ref<GameImage> picture_;
    Ref<TextField> name_;
};

/// A car skill in two tabs: its experience and the items that raise it, and its grade and the items that reset it.
class RideSkillStrengthenView final : public Sprite {
public:
    static constexpr int ITEMS = 3;
    enum Tab { UPGRADE, RESET };

    struct Look;

    /// Remembers the skill and asks for its upgrade; 0 asks nothing.
    void setSkillId(int skillId);
    /// The screen has come up: the Upgrade tab is selected.
    void arrive();
    /// The window has closed and forgets its skill.
    void leave() { skillId_ = 0; }
    void clear();
    int skillId() const { return skillId_; }

    Ref<TapBar> tabs;
    std::array<Ref<RideSkillUsePropItem>, ITEMS> upgradeItems, resetItems;
    Ref<RideSkillIcon> resetIcon;

private:
    void build() override;
    void buildUpgrade();
    void buildReset();
    void showTabIndex(int index);
    void setUpgradeData(const gc::GC_CAR_SKILL_LEVEL_PANAL& skill);
    void setSuccinctData(const gc::GC_CAR_SKILL_RARITY_PANAL& skill);
    void setSuccinctItemTips(const gc::GC_CAR_SKILL_RARITY_TIPS& tips);
    void useForUpgrade(int itemId);
    void useForReset(int itemId);

    static const Look& look();

    int skillId_ = 0, upgradeSkillId_ = 0, resetSkillId_ = 0;
    int tab_ = UPGRADE;
    Ref<Sprite> upgrade_, reset_;
    Ref<TextField> upgradeName_, upgradeLevel_, resetName_;
    Ref<ProgressBar> exp_;
    Ref<Sprite> effectHolder_;
    Ref<Effect> effect_;
};
