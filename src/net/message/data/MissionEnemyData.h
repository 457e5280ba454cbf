#pragma once

#include "net/base/Wire.h"

/// A point of a campaign stage map.
struct MissionEnemyInfoData {
    s32 enemyId = 0;
    s32 defeated = 0;
    s32 evaluate = 0;  // stars earned
    s32 level = 0;
    s32 canAttack = 0;
    s32 photo = 0;
    std::string enemyName, enemyDes;
    s32 isBoss = 0;
    s32 x = 0, y = 0;
    s32 exp = 0, money = 0;  // practice points and gold won
    s32 costPower = 0;       // strength a fight
    s32 index = 0;           // its place on the map
    s32 enemyType = 0;       // 0 normal map, 1 elite map
    s32 canReset = 0, showReset = 0;

    /// In detail.
    void wire(Wire& io) {
        io(enemyId, defeated, evaluate, level, canAttack, photo, enemyName, enemyDes, isBoss, x, y, exp, money,
           costPower, index, enemyType, canReset, showReset);
    }
    /// As listed with its stage.
    void wirePoint(Wire& io) { io(enemyId, defeated, enemyName, evaluate, canAttack, isBoss, x, y, index, enemyType); }
};

/// Something that a point may drop.
struct DropItemInfo {
    std::string dropItemName;
    s16 dropItemCount = 0, dropItemRarity = 0;
    std::string photo;       // an item icon
    s32 itemTemplateId = 0;  // asks for the tooltip, together with `props`
    std::string props;
    void wire(Wire& io) { io(dropItemName, dropItemCount, dropItemRarity, photo, itemTemplateId, props); }
};
