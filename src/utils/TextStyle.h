#pragma once

#include "platform/text/TextFormat.h"

/// The shared text sizes. Every text uses the device's font; the sizes that differ by the device are the device's
/// look's (`components/DeviceLook.h`).
namespace TextStyle {

inline constexpr int fontSize = 12, fontSize_13 = 13, fontSize_14 = 14, fontSize_16 = 16, fontSize_18 = 18,
                     fontSize_20 = 20, fontSize_22 = 22, fontSize_24 = 24, fontSize_32 = 32;

inline TextFormat getBlueFormat() { return {.size = 14, .color = 0x00D0FD, .bold = true}; }
inline TextFormat getGrayStyle(double size = 14) { return {.size = size, .color = 0x333333, .leading = 5}; }
inline TextFormat getSize(double size) { return {.size = size}; }
inline TextFormat getTextFormat(Color color = 0xFFFFFF, double size = 12, bool bold = false, Align align = Align::Left,
                                double leading = 4) {
    return {.size = size, .color = color, .bold = bold, .align = align, .leading = leading};
}

}  // namespace TextStyle
