/*
 * Fills the alert with a message, buttons and handlers, and runs the pressed button's handler.
 */
#include "view/common/prompts/Alert.h"

#include "platform/text/TextField.h"

void Alert::initContent() { message_ = addMessage(); }

void Alert::display(const std::string& markup, unsigned buttons, Callback<> onOk, Callback<> onCancel) {
    okHandler_ = std::move(onOk);
    cancelHandler_ = std::move(onCancel);
    setMessage(message_, markup, contentTop(), contentBottom());
    if (buttons == OK) showButtons(Buttons::Ok);
    if (buttons == CANCEL) showButtons(Buttons::Cancel);
    if (buttons == (OK | CANCEL)) showButtons(Buttons::Both);
    showItself();
}

// `handler` refers to a member that `hide()` empties, so the call has to come first.
void Alert::answer(const Callback<>& handler) {
    handler();
    hide();
}

void Alert::hide() {
    close();
    okHandler_ = cancelHandler_ = nullptr;
}
