#pragma once

#include "net/base/Wire.h"

/// Both tutorial families can send this; neither shows it.
struct TourGuideData {
    s16 value1 = 0;
    std::string text1;
    s16 value2 = 0, value3 = 0;
    std::string text2, text3, text4;
    void wire(Wire& io) { io(value1, text1, value2, value3, text2, text3, text4); }
};
