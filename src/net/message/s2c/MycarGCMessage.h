/*
 * Decodes the messages about the player's car: its state and looks, training, modification, skills
 * and tooltips. Each struct passes its fields to Wire in sending order, and lists of data types
 * bring their own layout. The skill pages resemble each other but differ in field order and
 * content, so each keeps its own wire method, except that the skill item page extends the skill
 * page.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/CarData.h"

namespace gc {

struct GC_CAR_INFO {
    std::string name, picture;
    s32 level = 0;
    s32 stars = 0;            // 0 to 10
    // With exp 30 and expMax 120 the bar is a quarter full. Guard the division, since expMax
    // starts at 0.
    s32 exp = 0, expMax = 0;  // the training bar
    std::vector<CarPropertyInfo> attributes;
    s32 convertBonus = 0;  // percent
    void wire(Wire& io) { io(name, picture, level, stars, exp, expMax, attributes, convertBonus); }
};

struct GC_CAR_CHANGE_PANAL {
    std::vector<CarImageDataInfo> looks;
    void wire(Wire& io) { io(looks); }
};

struct GC_CAR_TRAIN_CRIT {
    std::string text;
    void wire(Wire& io) { io(text); }
};

struct GC_CAR_UPDATE_STAGE {
    s32 result = 0;  // 1 raised
    void wire(Wire& io) { io(result); }
};

struct GC_CAR_MODIFY_PANAL {
    // It arrives before the list, so it can be checked against the size of parts only once the
    // whole body is decoded.
    s32 currentPart = 0;  // a position in `parts`
    std::vector<CarModifyInfo> parts;
    std::vector<CarModifyAddProperInfo> bonuses;
    void wire(Wire& io) { io(currentPart, parts, bonuses); }
};

struct GC_CAR_MODIFY_ONEKEY_PANAL {
    s32 unusedValue = 0;
    // Five conversions at 20 diamonds cost 100; the message does not carry the total.
    s32 diamondCost = 0;  // of one conversion
    s32 maxCount = 0;
    void wire(Wire& io) { io(unusedValue, diamondCost, maxCount); }
};

struct GC_CAR_INFO_SKILL_PANAL {
    std::vector<CarSkillDataInfo> skills;
    void wire(Wire& io) { io(skills); }
};

struct GC_CAR_SKILL_PANAL {
    std::vector<CarSkillDataPanalInfo> skills;
    std::vector<CarSkillDataPanalNotOpenInfo> closedPlaces;
    void wire(Wire& io) { io(skills, closedPlaces); }
};

struct GC_CAR_SKILL_LEVEL_PANAL {
    s32 skillId = 0, level = 0, exp = 0, needExp = 0;
    std::string name;
    s32 rarity = 0;
    std::vector<CarSkillLevelInfo> items;
    void wire(Wire& io) { io(skillId, level, exp, needExp, name, rarity, items); }
};

struct GC_CAR_SKILL_RARITY_PANAL {
    s32 skillId = 0;
    std::string name, icon;
    s32 rarity = 0;
    std::vector<CarSkillLevelInfo> items;
    // Unlike GC_CAR_SKILL_LEVEL_PANAL, this sends an icon and no level or exp, and the name
    // follows the id directly.
    void wire(Wire& io) { io(skillId, name, icon, rarity, items); }
};

struct GC_CAR_SKILL_TIPS {
    std::string name, description;
    s32 rarity = 0, increase = 0;
    std::string levelText;
    s32 level = 0;
    void wire(Wire& io) { io(name, description, rarity, increase, levelText, level); }
};

/// The tooltip of a look.
struct GC_CAR_SHELL_TIPS {
    std::string name;
    s32 level = 0, stars = 0;
    // The value does not change the layout: the time and the attributes are decoded for type 1 as
    // well.
    s32 carType = 0;  // 1 shows only the level and the stars
    s32 secondsLeft = 0;
    std::vector<CarPropertyInfo> attributes;
    void wire(Wire& io) { io(name, level, stars, carType, secondsLeft, attributes); }
};

struct GC_CAR_SKILL_RARITY_TIPS {
    std::vector<CarSkillChangItemTipsData> tips;
    void wire(Wire& io) { io(tips); }
};

struct GC_CAR_SKILL_ITEM_PANAL : GC_CAR_SKILL_PANAL {
    s32 itemId = 0;  // the skill item about to be used
    void wire(Wire& io) {
        // This wire hides the inherited one, so the base must be called explicitly. It goes first
        // because both skill lists precede itemId on the stream; without the call itemId would be
        // taken from the start of the body.
        GC_CAR_SKILL_PANAL::wire(io);
        io(itemId);
    }
};

struct GC_CAR_SKILL_ITEM_USE {
    // An s16, while the result of GC_CAR_UPDATE_STAGE is an s32.
    s16 result = 0;  // 1 used
    std::string unusedText;
    void wire(Wire& io) { io(result, unusedText); }
};

}  // namespace gc

GC_DECODER(MycarGCMessage, GC_CAR_INFO, GC_CAR_CHANGE_PANAL, GC_CAR_TRAIN_CRIT, GC_CAR_UPDATE_STAGE,
           GC_CAR_MODIFY_PANAL, GC_CAR_MODIFY_ONEKEY_PANAL, GC_CAR_INFO_SKILL_PANAL, GC_CAR_SKILL_PANAL,
           GC_CAR_SKILL_LEVEL_PANAL, GC_CAR_SKILL_RARITY_PANAL, GC_CAR_SKILL_TIPS, GC_CAR_SHELL_TIPS,
           GC_CAR_SKILL_RARITY_TIPS, GC_CAR_SKILL_ITEM_PANAL, GC_CAR_SKILL_ITEM_USE);
