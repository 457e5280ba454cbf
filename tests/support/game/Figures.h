#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Geometry.h"

class BattleField;
class Bitmap;
class Role;

/// Where the figures of one layout stand, by place: the attacker's x and y, the defender's x and y.
struct SidePlaces {
    std::array<double, 9> attackX, attackY, defenceX, defenceY;
};
/// Of a single battle on the phones and on the iPad, in pixels of their canvases.
extern const SidePlaces phoneSingle, ipadSingle;

/// One line for each place of the field's sides where the figure of the place's index does not stand, at its own
/// size: where it stands instead, in the field's space.
std::vector<std::string> misplacedFigures(const BattleField& field, const SidePlaces& places);

/// One line for each place of the side that does not stand on the floor grid, in a cell of its own.
std::vector<std::string> offTheGrid(const BattleField& field, bool attacker, const Bitmap& floor);

/// Where the face of a battle figure lies on the stage, as its picture shows it: the skin of its head, from the
/// topmost skin down to the chin, where the neck narrows it. Empty when the picture shows no face.
Rect faceOf(const Role& figure);

/// One line for each of these figures whose life or energy bar lies across the face of another of them.
std::vector<std::string> barsAcrossFaces(const std::vector<const Role*>& figures);

/// The figures of the battle that stand on the stage with their bars.
std::vector<const Role*> standingFigures(const std::vector<Role*>& all);
