#pragma once

#include "net/message/s2c/AddressbookGCMessage.h"

/// The VIP address book of the tablet: its rewards and the verdict on the numbers left in it.
struct AddressbookHandler {
    static void GC_ADDRESS_BOOK(const gc::GC_ADDRESS_BOOK& message);
    static void GC_ADDRESS_BOOK_COMMIT(const gc::GC_ADDRESS_BOOK_COMMIT& message);
};
