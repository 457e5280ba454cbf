#pragma once

#include <span>

#include "view/contracts/ScreenKeys.h"

/// Where the result window of a single battle leads, by the battle's type, when the battle names no face to go back
/// to. Each feature lists the returns of its battles as rows of its wiring in `app/`; a type without a row leads to the
/// company map.
namespace BattleReturns {

using Return = void (*)();

struct Row {
    int battleType;
    Return phone;
    /// Empty when the tablet returns as the phone does.
    Return tablet = nullptr;
    /// The battle's tutorial prompt follows the return.
    bool prompt = false;
};

/// Adds a feature's rows. A type that another feature has already is a fault of the program.
void add(std::span<const Row> rows);
/// Null for a type without a row.
const Row* find(int battleType);

/// Goes back from the battle to a face, at once and through its door (`Doors::back`): a row's return, and the back
/// face that the battle names. One that this tree lacks (a later feature's, or a back face that the server made up)
/// would leave the player on the battle face, which has no way out: the company map stands in for it.
void back(FaceType key);

}  // namespace BattleReturns
