#pragma once

#include <array>

#include "platform/Geometry.h"

/// Where the road of a stage map runs, in pixels of the 1280 x 960 map picture. A position holds the way back to the
/// previous map, then the stages in their order, then the way on to the next map; a joiner links a position to the
/// next. The art generator draws the road of the map pictures by it, as far as the way on from the map's last stage.
namespace StagePlan {

inline constexpr double width = 1280, height = 960;

/// The phone's map scrolls sideways; its 18 positions hold 16 stages.
namespace phone {
// clang-format off
inline constexpr std::array<Point, 18> points{{
    {33, 167},  {173, 242}, {316, 316}, {174, 390}, {30, 464},   {170, 539},  {307, 614}, {444, 538}, {575, 459},
    {719, 531}, {861, 605}, {1011, 533}, {871, 460}, {1003, 384}, {860, 310}, {718, 237}, {853, 158}, {997, 229}}};
inline constexpr std::array<Point, 17> joiners{{
    {136, 222}, {280, 295}, {276, 369}, {134, 443}, {132, 520}, {273, 594}, {407, 592}, {541, 515}, {683, 512},
    {822, 586}, {972, 589}, {974, 515}, {971, 439}, {966, 364}, {824, 291}, {818, 214}, {960, 209}}};
// clang-format on
/// From a point's corner to where the runner stands on it.
inline constexpr Point stand{86, 62};
}  // namespace phone

/// The tablet's map stands still; its 14 slots hold 12 stages.
namespace tablet {
// clang-format off
inline constexpr std::array<Point, 14> points{{
    {189, 156}, {61, 218},  {189, 282}, {61, 344},  {189, 406}, {317, 470}, {443, 406},
    {317, 344}, {443, 282}, {571, 218}, {699, 282}, {827, 218}, {699, 156}, {827, 92}}};
inline constexpr std::array<Point, 13> joiners{{
    {151, 202}, {151, 266}, {151, 328}, {151, 390}, {279, 454}, {405, 454}, {405, 390},
    {405, 328}, {533, 266}, {661, 266}, {789, 266}, {789, 202}, {789, 140}}};
// clang-format on
inline constexpr Point stand{70, 52};
}  // namespace tablet

}  // namespace StagePlan
