#pragma once

#include "net/base/Sender.h"

/// Hiring and firing secretaries, their cultivation and their exams.
struct SecretaryCGMessage final : private Sending {
    /// Asks for the secretaries on offer.
    static void CG_SECRETARY_HIRED_LIST() { send(MessageType::CG_SECRETARY_HIRED_LIST); }
    static void CG_SET_FIRST_SECRETARY(Long secretaryId) { send(MessageType::CG_SET_FIRST_SECRETARY, secretaryId); }
    static void CG_HIRE_SECRETARY(Long secretaryId) { send(MessageType::CG_HIRE_SECRETARY, secretaryId); }
    static void CG_FIRE_SECRETARY(Long secretaryId) { send(MessageType::CG_FIRE_SECRETARY, secretaryId); }
    static void CG_SECRETARY_CAN_DEVELOP(Long secretaryId) { send(MessageType::CG_SECRETARY_CAN_DEVELOP, secretaryId); }
    /// The mode is a place in the server's list of options, from 1.
    static void CG_SECRETARY_DEVELOP(Long secretaryId, s32 mode) {
        send(MessageType::CG_SECRETARY_DEVELOP, secretaryId, mode);
    }
    static void CG_SECRETARY_DEVELOP_COMMIT(Long secretaryId) {
        send(MessageType::CG_SECRETARY_DEVELOP_COMMIT, secretaryId);
    }
    /// Order 1 puts the examinee ahead, 2 at the back.
    static void CG_SECRETARY_EXAM(Long examineeId, Long assistantId, s32 order) {
        send(MessageType::CG_SECRETARY_EXAM, examineeId, assistantId, order);
    }
    static void CG_SECRETARY_STUDY(Long secretaryId) { send(MessageType::CG_SECRETARY_STUDY, secretaryId); }
    static void CG_REQ_SECRETARY_CERTIFICATE(Long secretaryId) {
        send(MessageType::CG_REQ_SECRETARY_CERTIFICATE, secretaryId);
    }
    static void CG_SEE_OTHER_CERTIFICATE(Long playerId, Long secretaryId) {
        send(MessageType::CG_SEE_OTHER_CERTIFICATE, playerId, secretaryId);
    }
};
