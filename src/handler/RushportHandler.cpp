/*
 * Passes the dice board's messages on as events. Only the map opens the face; tasks, dice, cases
 * and throws are dispatched alone and count on a listener being there. The finished-task flag is
 * also kept in the activity model.
 */
#include "handler/RushportHandler.h"

#include "model/ActivityModelLocator.h"
#include "model/ModelWriter.h"
#include "shell/events/DiceEvents.h"
#include "shell/events/MapEvents.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"

void RushportHandler::GC_RUSH_PORT_MAP(const gc::GC_RUSH_PORT_MAP& message) {
    // The face has to be up before the board is dispatched, or it would miss the event that fills
    // it.
    Doors::open(FaceType::FACE_CHUANG_GUAN, Opening::answered(Opening::Move::JumpOn));
    NResponder::dispatch(ApplicationCMD::DICE_BOARD, message);
}

void RushportHandler::GC_RUSH_PORT_TASK_BOARD(const gc::GC_RUSH_PORT_TASK_BOARD& message) {
    NResponder::dispatch(ApplicationCMD::DICE_BOARD_TASK, message);
}

void RushportHandler::GC_RUSH_PORT_DICE(const gc::GC_RUSH_PORT_DICE& message) {
    NResponder::dispatch(ApplicationCMD::DICE_BOARD_LUCKY_DICE, message);
}

void RushportHandler::GC_RUSH_PORT_CASE(const gc::GC_RUSH_PORT_CASE& message) {
    NResponder::dispatch(ApplicationCMD::DICE_BOARD_CASES, message);
}

void RushportHandler::GC_RUSH_PORT_ROCK(const gc::GC_RUSH_PORT_ROCK& message) {
    NResponder::dispatch(ApplicationCMD::DICE_BOARD_THROW, message);
}

void RushportHandler::GC_RUSH_PORT_HAS_TASK(const gc::GC_RUSH_PORT_HAS_TASK& message) {
    // Stored before the event, so that the flag can still be read by what is built later.
    ActivityModelLocator::edit(ModelWriter())->setHasFinishedTask(message.taskFinished);
    NResponder::dispatch(ApplicationCMD::CHUANG_GUAN_MAIN_SCENE, message.taskFinished);
}
