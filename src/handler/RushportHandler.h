/*
 * Declares the handlers of the dice board.
 */
#pragma once

#include "net/message/s2c/RushportGCMessage.h"

/* The dice board: its map, tasks, dice, cases and throws, and the flag for a finished task. */
struct RushportHandler {
    static void GC_RUSH_PORT_MAP(const gc::GC_RUSH_PORT_MAP& message);
    static void GC_RUSH_PORT_TASK_BOARD(const gc::GC_RUSH_PORT_TASK_BOARD& message);
    static void GC_RUSH_PORT_DICE(const gc::GC_RUSH_PORT_DICE& message);
    static void GC_RUSH_PORT_CASE(const gc::GC_RUSH_PORT_CASE& message);
    static void GC_RUSH_PORT_ROCK(const gc::GC_RUSH_PORT_ROCK& message);
    static void GC_RUSH_PORT_HAS_TASK(const gc::GC_RUSH_PORT_HAS_TASK& message);
};
