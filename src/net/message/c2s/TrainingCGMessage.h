#pragma once

#include "net/base/Sender.h"

/// The training of secretaries.
namespace TrainingCGMessage {

inline void CG_SHOW_TRAINING_PANEL() { send(MessageType::CG_SHOW_TRAINING_PANEL); }
inline void CG_START_TRAINING(Long secretaryId, s32 durationId, s32 alwaysOne) {
    send(MessageType::CG_START_TRAINING, secretaryId, durationId, alwaysOne);
}
inline void CG_STOP_TRAINING(Long secretaryId) { send(MessageType::CG_STOP_TRAINING, secretaryId); }
inline void CG_RAPID_TRAINING(Long secretaryId) { send(MessageType::CG_RAPID_TRAINING, secretaryId); }
inline void CG_BUY_TRAINING_QUEUE() { send(MessageType::CG_BUY_TRAINING_QUEUE); }
inline void CG_SHOW_TRAINING_MODE_DIALOG(Long secretaryId) {
    send(MessageType::CG_SHOW_TRAINING_MODE_DIALOG, secretaryId);
}
/// The mode is a place in the server's list of modes, from 1.
inline void CG_CHANGE_TRAINING_MODE(Long secretaryId, s32 mode) {
    send(MessageType::CG_CHANGE_TRAINING_MODE, secretaryId, mode);
}
inline void CG_ONE_KEY_UPDATE_TRAIN(Long secretaryId) { send(MessageType::CG_ONE_KEY_UPDATE_TRAIN, secretaryId); }

}  // namespace TrainingCGMessage
