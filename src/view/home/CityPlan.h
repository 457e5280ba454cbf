#pragma once

#include <array>
#include <vector>

#include "platform/Geometry.h"

/// Where things stand and move in the city, in units of its picture. The art generator lays out the streets by it.
namespace CityPlan {

inline constexpr double width = 2100;
/// All of the tablet's picture, and the part of the phone's that fills the screen.
inline constexpr double height = 959;

/// The top left corners of the sites' boxes, by branch position less 1.
using Anchors = std::array<Point, 24>;
// clang-format off
inline constexpr Anchors phoneAnchors{{
    {742, 411},  {757, 629},  {103, 675},  {938, 711},  {351, 570},  {1074, 145}, {1585, 128}, {750, 218},
    {-20, 436},  {1103, 596}, {1288, 695}, {1218, 451}, {20, 202},   {1415, 521}, {1469, 354}, {1260, 242},
    {170, 461},  {934, 515},  {870, 90},   {1591, 599}, {149, 319},  {530, 290},  {1456, 805}, {1793, 441}}};
inline constexpr Anchors tabletAnchors{{
    {742, 411},  {750, 218},  {530, 290},  {1074, 145}, {870, 90},   {934, 515},  {1218, 459}, {1260, 242},
    {1469, 354}, {1415, 521}, {1103, 596}, {757, 629},  {351, 570},  {170, 461},  {149, 319},  {20, 202},
    {-20, 436},  {103, 675},  {938, 711},  {1288, 695}, {1591, 599}, {1456, 805}, {1585, 128}, {1793, 441}}};
inline constexpr Point companyAnchor{948, 291};
/// Where, in its box, the bottom right corner of a building's picture lies.
inline constexpr Point pictureCorner{205, 117};

using Path = std::vector<Point>;
inline const std::vector<Path> walkerPaths{
    {{305, 265}, {0, 423}},
    {{0, 423}, {204, 666}, {491, 530}},
    {{1981, 551}, {2055, 592}, {1896, 672}, {1426, 436}, {1772, 220}, {1507, 356}, {1469, 336}},
    {{1405, 0}, {978, 216}, {630, 42}, {473, 120}, {455, 195}, {767, 354}, {460, 511}, {395, 479}},
    {{1739, 61}, {1649, 103}, {1572, 112}, {1170, 310}, {1025, 238}, {989, 259}, {1009, 268}, {851, 350},
     {886, 371}, {825, 406}, {984, 486}, {800, 581}, {816, 590}, {778, 609}, {828, 632}},
    {{812, 817}, {1043, 697}, {1043, 697}, {1541, 952}},
    {{360, 503}, {418, 531}, {192, 646}, {0, 552}}};
inline const std::vector<Path> carPaths{
    {{586, 241}, {1549, 751}},
    {{754, 113}, {1792, 631}},
    {{588, 449}, {1522, 911}},
    {{1130, 525}, {1808, 215}}};
// clang-format on

}  // namespace CityPlan
