#pragma once

#include "shell/NResponder.h"

namespace gc {
struct GC_FORTUNE_ROLL_DICE;
struct GC_GOOD_FORTUNE_PANNEL;
struct GC_OPEN_FORTUNE_PANEL;
struct GC_RUSH_PORT_CASE;
struct GC_RUSH_PORT_DICE;
struct GC_RUSH_PORT_MAP;
struct GC_RUSH_PORT_ROCK;
struct GC_RUSH_PORT_TASK_BOARD;
}  // namespace gc

namespace ApplicationCMD {

/// The dice board's squares, runner, throws and rules, which put it back at rest.
inline constexpr BusEvent<gc::GC_RUSH_PORT_MAP> DICE_BOARD{"ApplicationCMD_dice_board"};
/// A task of the dice board, also kept in `ActivityModelLocator`; a board that is throwing takes it from there once its
/// runner stops.
inline constexpr BusEvent<gc::GC_RUSH_PORT_TASK_BOARD> DICE_BOARD_TASK{"ApplicationCMD_dice_board_task"};
inline constexpr BusEvent<gc::GC_RUSH_PORT_DICE> DICE_BOARD_LUCKY_DICE{"ApplicationCMD_dice_board_lucky_dice"};
inline constexpr BusEvent<gc::GC_RUSH_PORT_CASE> DICE_BOARD_CASES{"ApplicationCMD_dice_board_cases"};
/// The result of a throw, plain or lucky.
inline constexpr BusEvent<gc::GC_RUSH_PORT_ROCK> DICE_BOARD_THROW{"ApplicationCMD_dice_board_throw"};
/// The counters and rules of the personal dice.
inline constexpr BusEvent<gc::GC_OPEN_FORTUNE_PANEL> PERSONAL_DICE{"ApplicationCMD_personal_dice"};
/// A roll, a change of luck or a stored result of the personal dice.
inline constexpr BusEvent<gc::GC_FORTUNE_ROLL_DICE> PERSONAL_DICE_RESULT{"ApplicationCMD_personal_dice_result"};
/// The state of the chamber dice, after a roll or not.
inline constexpr BusEvent<gc::GC_GOOD_FORTUNE_PANNEL> CHAMBER_DICE{"ApplicationCMD_chamber_dice"};

}  // namespace ApplicationCMD
