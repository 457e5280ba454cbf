/*
 * Opens the month card panel, gets the card, and claims its prize, each as a separate message
 * without arguments.
 */
#pragma once

#include "net/base/Sender.h"

/// The month card.
struct MonthcardCGMessage final : private Sending {
    static void CG_GET_MONTH_CARD() { send(MessageType::CG_GET_MONTH_CARD); }
    static void CG_GET_MONTH_CARD_PRIZE() { send(MessageType::CG_GET_MONTH_CARD_PRIZE); }
    static void CG_OPEN_MONTH_CARD_PANEL() { send(MessageType::CG_OPEN_MONTH_CARD_PANEL); }
};
