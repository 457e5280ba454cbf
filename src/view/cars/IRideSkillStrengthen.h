#pragma once

/// `FACE_RIDE_SKILL_STRENGTHEN` and its window, `PANEL_RIDE_SKILL_QIANGHUA`
class IRideSkillStrengthen {
public:
    virtual ~IRideSkillStrengthen() = default;
    /// The skill to enhance.
    virtual void setSkillId(int skillId) = 0;
};
