#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/DiceData.h"

namespace gc {

/// The dice board.
struct GC_RUSH_PORT_MAP {
    s32 throwsLeft = 0;
    s32 hasTask = 0;  // 1 shows the task, else the rules
    std::string rules;
    s32 position = 0;  // the runner's square, from 0
    std::vector<PortItem> squares;
    void wire(Wire& io) { io(throwsLeft, hasTask, rules, position, squares); }
};

struct GC_RUSH_PORT_TASK_BOARD {
    s32 finish = 0, finishImmediately = 0, giveUp = 0;  // 1 offers the button
    std::string desc, condition;
    std::string taskTitle, taskLink;  // the label and the link code of the button that leads to the task
    std::vector<TaskPrize> prizes;
    void wire(Wire& io) { io(finish, finishImmediately, giveUp, desc, condition, taskTitle, taskLink, prizes); }
};

struct GC_RUSH_PORT_DICE {
    std::vector<LuckyDice> dice;
    void wire(Wire& io) { io(dice); }
};

struct GC_RUSH_PORT_CASE {
    std::vector<TreasureCase> cases;
    void wire(Wire& io) { io(cases); }
};

/// The result of a throw.
struct GC_RUSH_PORT_ROCK {
    s32 hasTask = 0;
    s32 throwsLeft = 0;    // shown at once
    s32 throwsGained = 0;  // on the way
    s32 throwsLeftOnArrival = 0;
    Die points;
    s32 position = 0;  // where the runner stops, from 0
    std::string casePrize;
    void wire(Wire& io) { io(hasTask, throwsLeft, throwsGained, throwsLeftOnArrival, points, position, casePrize); }
};

struct GC_RUSH_PORT_HAS_TASK {
    s32 taskFinished = 0;  // 1 lights the HUD's button
    void wire(Wire& io) { io(taskFinished); }
};

}  // namespace gc

GC_DECODER(RushportGCMessage, GC_RUSH_PORT_MAP, GC_RUSH_PORT_TASK_BOARD, GC_RUSH_PORT_DICE, GC_RUSH_PORT_CASE,
           GC_RUSH_PORT_ROCK, GC_RUSH_PORT_HAS_TASK);
