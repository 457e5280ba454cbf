#pragma once

#include "net/base/Wire.h"

/// An attribute of the car or of one of its looks.
struct CarPropertyInfo {
    s32 key = 0;  // as for items
    s32 value = 0;
    s32 valueAdd = 0;  // a bonus on top
    void wire(Wire& io) { io(key, value, valueAdd); }
};

/// A look that the car can wear.
struct CarImageDataInfo {
    s32 templateId = 0;
    std::string iconId, name;
    s32 openOrLock = 0;  // 0 locked
    void wire(Wire& io) { io(templateId, iconId, name, openOrLock); }
};

/// A part that can be modified.
struct CarModifyInfo {
    s32 level = 0;
    std::string iconId, name;
    std::string desc;  // the name of the attribute that it raises
    s32 key = 0;
    s32 value = 0, valueNext = 0;  // the bonus now and at the next level
    s32 expCurrent = 0, exp = 0;   // experience gathered and needed
    void wire(Wire& io) { io(level, iconId, name, desc, key, value, valueNext, expCurrent, exp); }
};

/// What all parts together add to an attribute.
struct CarModifyAddProperInfo {
    std::string desc;  // the attribute's name
    s32 key = 0, value = 0;
    void wire(Wire& io) { io(desc, key, value); }
};

/// A skill as the car's main page lists it.
struct CarSkillDataInfo {
    std::string carIcon;
    s32 rarity = 0, skillId = 0;
    void wire(Wire& io) { io(carIcon, rarity, skillId); }
};

/// A learned skill on the skill page.
struct CarSkillDataPanalInfo {
    std::string name, carIcon;
    s32 rarity = 0;
    std::string desc;
    s32 level = 0, exp = 0, needExp = 0, skillId = 0;
    void wire(Wire& io) { io(name, carIcon, rarity, desc, level, exp, needExp, skillId); }
};

/// A skill slot that is not yet open.
struct CarSkillDataPanalNotOpenInfo {
    std::string desc;  // the car level that opens it
    void wire(Wire& io) { io(desc); }
};

/// An item that levels or refines a skill.
struct CarSkillLevelInfo {
    std::string name, icon;
    s32 num = 0;  // held
    s32 itemId = 0, rarity = 0;
    void wire(Wire& io) { io(name, icon, num, itemId, rarity); }
};

/// The tooltip of a refining item.
struct CarSkillChangItemTipsData {
    s32 itemId = 0;
    std::string tips, props;
    void wire(Wire& io) { io(itemId, tips, props); }
};
