#pragma once

#include <string>

#include "platform/display/Filter.h"

class Node;

namespace ColorUtil {

inline constexpr Color RGB_GREEN = 0x079F00;  // a requirement that is met
inline constexpr Color RGB_RED = 0xFF2323;    // and one that is not
inline constexpr Color RGB_BROWN = 0x351300;
inline constexpr Color TitleLableColor = 0x6D2C0B;
inline constexpr Color TextColor = 0x695F52;
inline constexpr Color MainSceneButtonTextColor = 0xFFFFFF;
inline constexpr Color DefaultButtonTextColor = 0x491B00;

inline constexpr ColorTransform defaultTransform{};
inline constexpr ColorTransform COLOR_TRANSFORM{1, 1, 1, 1, 40, 40, 40, 0};
inline constexpr double third = 1.0 / 3;
inline constexpr ColorMatrixFilter fadeFilter{
    {third, third, third, 0, 0, third, third, third, 0, 0, third, third, third, 0, 0, 0, 0, 0, 1, 0}};

/// The disabled look.
void fadeColor(Node* node);
void deFadeColor(Node* node);
void highLight(Node* node);
void deHighLight(Node* node);
/// Blends toward the colour, by an amount of 0..1.
ColorTransform setTint(Color color = 0xFFFFFF, double amount = 0);
/// These two replace all of the node's filters.
void addColorRing(Node* node);
void removeColorRing(Node* node);
void addShadow(Node* node, int distance = 4, int strength = 1, double alpha = 0.5);
void addBlur(Node* node, int amount);

/// The colour of a quality; the index is the `ItemQuality` less 1.
Color levelColor(int index);
/// The same in mark-up's notation.
std::string getLevelColorString(int index);
std::string toHexColor(Color color);

}  // namespace ColorUtil
