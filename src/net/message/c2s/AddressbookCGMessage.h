#pragma once

#include "net/base/Sender.h"

/// The VIP address book.
struct AddressbookCGMessage final : private Sending {
    static void CG_ADDRESS_BOOK() { send(MessageType::CG_ADDRESS_BOOK); }
    static void CG_ADDRESS_BOOK_COMMIT(const std::string& qqNumber, const std::string& mobileNumber) {
        send(MessageType::CG_ADDRESS_BOOK_COMMIT, qqNumber, mobileNumber);
    }
};
