/*
 * Sends the moves of the dice board and its tasks. The task requests carry no id, so they cannot
 * say which task is meant, and no board position is kept here either. Only the lucky-dice requests
 * take arguments.
 */
#pragma once

#include "net/base/Sender.h"

/// The dice board.
struct RushportCGMessage final : private Sending {
    static void CG_RUSH_PORT_MAP() { send(MessageType::CG_RUSH_PORT_MAP); }
    static void CG_RUSH_PORT_TASK_BOARD() { send(MessageType::CG_RUSH_PORT_TASK_BOARD); }
    static void CG_RUSH_PORT_BUY_LUCKY_DICE(s32 dieKind) { send(MessageType::CG_RUSH_PORT_BUY_LUCKY_DICE, dieKind); }
    // The die kind comes before the face: kind 2 with face 6 is passed as 2, 6.
    static void CG_RUSH_PORT_ROCK_LUCKY_DICE(s32 dieKind, s32 face) {
        send(MessageType::CG_RUSH_PORT_ROCK_LUCKY_DICE, dieKind, face);
    }
    static void CG_RUSH_PORT_TASK_CASE() { send(MessageType::CG_RUSH_PORT_TASK_CASE); }
    /// Throws the die.
    static void CG_RUSH_PORT_ROCK() { send(MessageType::CG_RUSH_PORT_ROCK); }
    static void CG_RUSH_PORT_FINISH_TASK() { send(MessageType::CG_RUSH_PORT_FINISH_TASK); }
    static void CG_RUSH_PORT_FINISH_NOW_TASK() { send(MessageType::CG_RUSH_PORT_FINISH_NOW_TASK); }
    static void CG_RUSH_PORT_GIVE_UP_TASK() { send(MessageType::CG_RUSH_PORT_GIVE_UP_TASK); }
    /// Buys throws.
    static void CG_RUSH_PORT_BUY_RICE_TIMES() { send(MessageType::CG_RUSH_PORT_BUY_RICE_TIMES); }
};
