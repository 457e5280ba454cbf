#pragma once

#include "net/base/Wire.h"

/// A secretary of a visited player.
struct QuerySecretaryData {
    Long id;
    s32 secretaryPhotoId = 0;
    s32 negotiation = 0, refute = 0, confidence = 0;                 // base values
    s32 negotiationAdded = 0, refuteAdded = 0, confidenceAdded = 0;  // on top
    s32 nature = 0;                                                  // quality, from 1
    std::string name;
    s32 templateId = 0, level = 0, exp = 0, expMax = 0;
    std::string skillName, skillDesc;
    void wire(Wire& io) {
        io(id, secretaryPhotoId, negotiation, refute, confidence, negotiationAdded, refuteAdded, confidenceAdded,
           nature, name, templateId, level, exp, expMax, skillName, skillDesc);
    }
};

/// An item that such a secretary wears.
struct QuerySecretaryCommonItemInfoData {
    Long wearerId;
    s16 index = 0;  // the wearer's slot, from 0
    s16 position = 0, bagId = 0;
    std::string props;
    s32 templateId = 0;
    std::string icon;
    void wire(Wire& io) { io(wearerId, index, position, bagId, props, templateId, icon); }
};

/// A button offered on a friend.
struct RelationFuncInfoData {
    std::string title, desc;
    s16 typeId = 0, index = 0;
    std::string available;  // empty when it can be used
    void wire(Wire& io) { io(title, desc, typeId, index, available); }
};
