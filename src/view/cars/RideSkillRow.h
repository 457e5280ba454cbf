#pragma once

#include <optional>

#include "net/message/data/CarData.h"
#include "platform/display/Sprite.h"

class Button;
class RideSkillIcon;
class TextField;

/// A row of the car's skills: an open skill with its icon, name and button, or a locked place and the car level that
/// opens it. The skill list and the skill item window both show them.
class RideSkillRow final : public Sprite {
public:
    struct Look {
        const char *ground, *buttonSkin;
        Size size;
        Rect levelLine, nameLine;
        Point icon, button;
        int textSize;                 // the button's label takes the tree's usual size
        int levelCaption, levelWord;  // texts of "Skill", its place and "Lv:"; 0 shows no level line
        int buttonText, lockedText;
        std::optional<double> divider;  // how far above the row the thin white line from the row above stands
    };

    RideSkillRow(const Look& look, Callback<void(RideSkillRow*)> onButton)
        : look_(look), onButton_(std::move(onButton)) {}
    RideSkillRow(Look&&, Callback<void(RideSkillRow*)>) = delete;

    void setData(const CarSkillDataPanalInfo& skill, int position);
    void setNotOpenData(const CarSkillDataPanalNotOpenInfo& place);
    /// The first row has no line above it: the lines stand between rows.
    void setFirst(bool first);
    /// The open skill that the row shows; empty for a locked place.
    const std::optional<CarSkillDataPanalInfo>& skill() const { return skill_; }

    int itemId = 0;  // of the skill item window; 0 makes Use do nothing
    Ref<Button> button;
    Ref<RideSkillIcon> icon;

private:
    void build() override;
    void pressed();

    const Look& look_;
    Callback<void(RideSkillRow*)> onButton_;
    std::optional<CarSkillDataPanalInfo> skill_;
    Ref<TextField> level_, name_;
    Ref<Node> divider_;
};

/// The share of a level's experience, rounded half up and not capped; 0 when the level needs none.
int skillPercent(s32 exp, s32 needExp);
