#include "handler/AddressbookHandler.h"

#include "shell/events/RewardEvents.h"

/// The window takes the rewards only while it shows.
void AddressbookHandler::GC_ADDRESS_BOOK(const gc::GC_ADDRESS_BOOK& message) {
    NResponder::dispatch(ApplicationCMD::VIP_MAIL_LIST_REWARDS, message.rewards);
}

/// An accepted form closes the window that shows it; a refused one leaves the numbers typed.
void AddressbookHandler::GC_ADDRESS_BOOK_COMMIT(const gc::GC_ADDRESS_BOOK_COMMIT& message) {
    NResponder::dispatch(ApplicationCMD::VIP_MAIL_LIST_COMMITTED, message.result);
}
