#pragma once

namespace ItemQuality {
inline constexpr int WHITE = 1, GREEN = 2, BLUE = 3, PURPLE = 4, ORANGE = 5, RED = 6, YELLOW = 7;
}

/// The kinds of item.
namespace WeapopPropType {
inline constexpr int EQUIP = 1;
inline constexpr int MATERIAL = 2;
inline constexpr int JUANZHOU = 3;  // synthesis scrolls
inline constexpr int LIBAO = 4;     // gift packs
inline constexpr int MINGGE = 5;    // business souls
inline constexpr int CHIP = 7;
inline constexpr int CARD = 8;
}  // namespace WeapopPropType
