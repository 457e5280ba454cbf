#pragma once

#include "net/base/Sender.h"

/// Hiring and firing secretaries, their cultivation and their exams.
namespace SecretaryCGMessage {

/// Asks for the secretaries on offer.
inline void CG_SECRETARY_HIRED_LIST() { send(MessageType::CG_SECRETARY_HIRED_LIST); }
inline void CG_SET_FIRST_SECRETARY(Long secretaryId) { send(MessageType::CG_SET_FIRST_SECRETARY, secretaryId); }
inline void CG_HIRE_SECRETARY(Long secretaryId) { send(MessageType::CG_HIRE_SECRETARY, secretaryId); }
inline void CG_FIRE_SECRETARY(Long secretaryId) { send(MessageType::CG_FIRE_SECRETARY, secretaryId); }
inline void CG_SECRETARY_CAN_DEVELOP(Long secretaryId) { send(MessageType::CG_SECRETARY_CAN_DEVELOP, secretaryId); }
/// The mode is a place in the server's list of options, from 1.
inline void CG_SECRETARY_DEVELOP(Long secretaryId, s32 mode) {
    send(MessageType::CG_SECRETARY_DEVELOP, secretaryId, mode);
}
inline void CG_SECRETARY_DEVELOP_COMMIT(Long secretaryId) {
    send(MessageType::CG_SECRETARY_DEVELOP_COMMIT, secretaryId);
}
/// Order 1 puts the examinee ahead, 2 at the back.
inline void CG_SECRETARY_EXAM(Long examineeId, Long assistantId, s32 order) {
    send(MessageType::CG_SECRETARY_EXAM, examineeId, assistantId, order);
}
inline void CG_SECRETARY_STUDY(Long secretaryId) { send(MessageType::CG_SECRETARY_STUDY, secretaryId); }
inline void CG_REQ_SECRETARY_CERTIFICATE(Long secretaryId) {
    send(MessageType::CG_REQ_SECRETARY_CERTIFICATE, secretaryId);
}
inline void CG_SEE_OTHER_CERTIFICATE(Long playerId, Long secretaryId) {
    send(MessageType::CG_SEE_OTHER_CERTIFICATE, playerId, secretaryId);
}

}  // namespace SecretaryCGMessage
