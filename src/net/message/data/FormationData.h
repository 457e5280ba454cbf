#pragma once

#include "net/base/Wire.h"

/// What both formation records say about a formation and its next upgrade.
struct ArrayData {
    s32 arrayId = 0;
    std::string arrayName;
    s32 arrayLevel = 0;
    std::string arrayDesc, arrayDesc2;  // the effect now and at the next level
    s32 nextLevel = 0;                  // 0 when there is none
    s32 nextSecretaryNum = 0;
    s32 requireCompanyLevel = 0;
    s32 requireExp = 0;  // practice points
    s32 isMax = 0, isDefault = 0;
};

/// An entry of the formation list.
struct SimpleArrayData : ArrayData {
    s32 photoId = 0;
    void wire(Wire& io) {
        io(arrayId, photoId, arrayName, arrayLevel, isDefault, arrayDesc, arrayDesc2, nextLevel, nextSecretaryNum,
           requireCompanyLevel, requireExp, isMax);
    }
};

/// The formation being edited. Slot p of both lists stands in row p % 3 and column 2 - p / 3; nine are expected.
struct DetailArrayData : Object, ArrayData {
    std::vector<Long> secretaryIdList;  // zero in an empty slot
    std::vector<s32> indexOpenFlag;     // 1 for an open slot
    void wire(Wire& io) {
        io(arrayId, arrayName, arrayLevel, arrayDesc, arrayDesc2, nextLevel, nextSecretaryNum, requireCompanyLevel,
           requireExp, secretaryIdList, indexOpenFlag, isMax, isDefault);
    }
};
