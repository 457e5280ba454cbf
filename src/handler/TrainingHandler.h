/*
 * Receives the server's messages on secretary training: the panel, the queue's fill, the mode
 * dialog and the state of the one-key update.
 */
#pragma once

#include "net/message/s2c/TrainingGCMessage.h"

struct TrainingHandler {
    static void GC_SHOW_TRAINING_PANEL(const gc::GC_SHOW_TRAINING_PANEL& message);
    static void GC_TRAINING_INFO(const gc::GC_TRAINING_INFO& message);
    static void GC_SHOW_TRAINING_MODE_DIALOG(const gc::GC_SHOW_TRAINING_MODE_DIALOG& message);
    static void GC_ONE_KEY_UPDATE_TRAIN(const gc::GC_ONE_KEY_UPDATE_TRAIN& message);
};
