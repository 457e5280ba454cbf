/*
 * Sends the requests that start, stop, speed up and change a secretary's training. Most of them
 * name the secretary by a Long id, which the caller passes each time because no selection is kept
 * here.
 */
#pragma once

#include "net/base/Sender.h"

/// The training of secretaries.
struct TrainingCGMessage final : private Sending {
    static void CG_SHOW_TRAINING_PANEL() { send(MessageType::CG_SHOW_TRAINING_PANEL); }
    // `durationId` is an id and not a length of time. The last argument is not filled in here, so
    // the caller has to supply it.
    static void CG_START_TRAINING(Long secretaryId, s32 durationId, s32 alwaysOne) {
        send(MessageType::CG_START_TRAINING, secretaryId, durationId, alwaysOne);
    }
    static void CG_STOP_TRAINING(Long secretaryId) { send(MessageType::CG_STOP_TRAINING, secretaryId); }
    static void CG_RAPID_TRAINING(Long secretaryId) { send(MessageType::CG_RAPID_TRAINING, secretaryId); }
    static void CG_BUY_TRAINING_QUEUE() { send(MessageType::CG_BUY_TRAINING_QUEUE); }
    static void CG_SHOW_TRAINING_MODE_DIALOG(Long secretaryId) {
        send(MessageType::CG_SHOW_TRAINING_MODE_DIALOG, secretaryId);
    }
    /// The mode is a place in the server's list of modes, from 1.
    static void CG_CHANGE_TRAINING_MODE(Long secretaryId, s32 mode) {
        send(MessageType::CG_CHANGE_TRAINING_MODE, secretaryId, mode);
    }
    static void CG_ONE_KEY_UPDATE_TRAIN(Long secretaryId) { send(MessageType::CG_ONE_KEY_UPDATE_TRAIN, secretaryId); }
};
