#pragma once

#include <optional>
#include <string>

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class GameImage;
class TextField;
struct CarSkillDataInfo;
struct CarSkillDataPanalInfo;

/// What an icon needs of a skill, whichever of the server's skill records brings it.
struct RideSkill {
    int skillId = 0;
    std::string carIcon;  // the picture's number
    int rarity = 0;       // the grade, 2 to 5

    static RideSkill of(const CarSkillDataInfo& skill);
    static RideSkill of(const CarSkillDataPanalInfo& skill);
};

/// One car skill, its picture and its grade, or the lock of a place that is not open. A press on a skill asks the
/// server for its tooltip; on the tablet a press on a lock shows `lockTips`.
class RideSkillIcon final : public Sprite, public ITips {
public:
    struct Look {
        const char* lock;
        double side;  // of the skill's picture
        double gradeWidth;
        int gradeSize;
        bool lockTipsShow;
    };

    /// Empty shows the lock.
    void setData(const std::optional<RideSkill>& skill);
    void showTips(Event& event) override;
    const std::optional<RideSkill>& skill() const { return skill_; }

    std::string lockTips;  // mark-up; empty shows nothing

private:
    void build() override;

    std::optional<RideSkill> skill_;
    Ref<Bitmap> lock_;
    Ref<GameImage> picture_;
    Ref<TextField> grade_;
};
