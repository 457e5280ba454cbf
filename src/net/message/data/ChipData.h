#pragma once

#include "net/base/Wire.h"

/// A chip recommended for a secretary.
struct SecteryChips {
    s32 chipItemNature = 0;  // quality, from 1
    std::string desc;
    void wire(Wire& io) { io(chipItemNature, desc); }
};

/// A chip recipe.
struct ChipCompsitBook {
    std::string desc;
    s32 studyOrNot = 0;  // 1 learned
    s32 nature = 0, templateBookId = 0, templateId = 0;
    void wire(Wire& io) { io(desc, studyOrNot, nature, templateBookId, templateId); }
};

/// A group of chip recipes.
struct ChipCompsitBooks {
    s32 type = 0;  // its picture is "chip" and this number
    std::vector<ChipCompsitBook> chipCompsitBook;
    void wire(Wire& io) { io(type, chipCompsitBook); }
};
