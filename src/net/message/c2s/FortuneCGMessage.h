/*
 * Opens the personal dice panel, rolls, changes the luck and collects the reward; none of these
 * requests carries an argument.
 */
#pragma once

#include "net/base/Sender.h"

/// The personal dice.
struct FortuneCGMessage final : private Sending {
    static void CG_OPEN_FORTUNE_PANEL() { send(MessageType::CG_OPEN_FORTUNE_PANEL); }
    static void CG_FORTUNE_ROLL_DICE() { send(MessageType::CG_FORTUNE_ROLL_DICE); }
    static void CG_FORTUNE_CHANGE_LUCK() { send(MessageType::CG_FORTUNE_CHANGE_LUCK); }
    static void CG_FORTUNE_RECEIVE_REWARD() { send(MessageType::CG_FORTUNE_RECEIVE_REWARD); }
};
