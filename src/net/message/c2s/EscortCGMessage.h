/*
 * Sends the requests of the escort scene: entering and leaving it, preparing and starting a
 * convoy, and dealing with the convoys of others. Inviting, refreshing the messenger and starting
 * are separate messages, and no state here ties them together, so the order is up to the caller.
 * Another player's convoy is named by its owner's id.
 */
#pragma once

#include "net/base/Sender.h"

/// Escort convoys.
struct EscortCGMessage final : private Sending {
    static void CG_ENTER_ESCORT_SCENE() { send(MessageType::CG_ENTER_ESCORT_SCENE); }
    static void CG_LEAVE_ESCORT_SCENE() { send(MessageType::CG_LEAVE_ESCORT_SCENE); }
    static void CG_REQUEST_ESCORT_DIALOG() { send(MessageType::CG_REQUEST_ESCORT_DIALOG); }
    static void CG_ESCORT_CALL_MESSENGER(s16 messengerType) {
        send(MessageType::CG_ESCORT_CALL_MESSENGER, messengerType);
    }
    // The friend is named only here; cancelling sends no id.
    static void CG_ESCORT_INVITE_FRIEND(Long friendId) { send(MessageType::CG_ESCORT_INVITE_FRIEND, friendId); }
    static void CG_ESCORT_CANCEL_INVITE() { send(MessageType::CG_ESCORT_CANCEL_INVITE); }
    static void CG_ESCORT_REFRESH_MESSENGER() { send(MessageType::CG_ESCORT_REFRESH_MESSENGER); }
    static void CG_START_ESCORT() { send(MessageType::CG_START_ESCORT); }
    // The answer is a number, not a bool, and goes with the inviter's id so that it can be matched
    // to the invitation.
    static void CG_ESCORT_ANSWER_INVITE(Long inviterId, s32 accepted) {
        send(MessageType::CG_ESCORT_ANSWER_INVITE, inviterId, accepted);
    }
    static void CG_REQUEST_ESCORTOR_DETAIL_INFO(Long ownerId) {
        send(MessageType::CG_REQUEST_ESCORTOR_DETAIL_INFO, ownerId);
    }
    static void CG_ATTACK_ESCORTOR(Long ownerId) { send(MessageType::CG_ATTACK_ESCORTOR, ownerId); }
    static void CG_ESCORT_ENCOURAGE() { send(MessageType::CG_ESCORT_ENCOURAGE); }
    /// Opens the navigation.
    static void CG_ESCORT_OPEN_SCENE_BUFF() { send(MessageType::CG_ESCORT_OPEN_SCENE_BUFF); }
    /// 0 saves ten minutes, 1 all the remaining time.
    static void CG_ESCORT_SPEEDUP(s32 kind) { send(MessageType::CG_ESCORT_SPEEDUP, kind); }
    // Takes the same kinds as the speed-up itself, so kind 0 asks about the ten-minute step.
    static void CG_ESCORT_SPEEDUP_TIPS(s32 kind) { send(MessageType::CG_ESCORT_SPEEDUP_TIPS, kind); }
    static void CG_ESCORT_OPEN_SATELLITE_TIPS() { send(MessageType::CG_ESCORT_OPEN_SATELLITE_TIPS); }
};
