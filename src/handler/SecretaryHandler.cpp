/*
 * Applies secretary messages to the model and tells the screens. Lists, development options and
 * proportions are stored, and certificates are only passed on. The central message is
 * GC_SECRETARY_INFO: it updates one secretary, and if that hired or dismissed her, it leads the
 * player back to the list before the details are refreshed.
 */
#include "handler/SecretaryHandler.h"

#include "model/ModelWriter.h"
#include "model/SecretaryModelLocator.h"
#include "shell/events/SecretaryEvents.h"
#include "view/common/links/Doors.h"
#include "view/contracts/StaffScreens.h"

namespace {

using enum FaceType;

SecretaryModelLocator& model() { return *SecretaryModelLocator::edit(ModelWriter()); }

// Goes home first, announces the changed roster, and only then reopens the list as it was, so the
// list comes up after the change is known. The number and the affected secretary follow once it is
// open.
void returnToList(const SecretaryData& hiredOrDismissed) {
    Doors::home(Opening::Move::SlideBack);
    NResponder::dispatch(ApplicationCMD::SECRETARY_ROSTER_CHANGED);
    SecretaryDoor::open(SecretaryDoor::Way::AsItWas);
    NResponder::dispatch(ApplicationCMD::SECRETARY_NUM_CHANGED);
    NResponder::dispatch(ApplicationCMD::SECRETARY_FIRE_SEC, hiredOrDismissed);
}

}  // namespace

void SecretaryHandler::GC_SECRETARY_LIST(const gc::GC_SECRETARY_LIST& message) {
    model().setSecretaryList(message.secretaries);
}

void SecretaryHandler::GC_SECRETARY_HIRED_LIST(const gc::GC_SECRETARY_HIRED_LIST& message) {
    // Stored before the event, which carries no candidates; listeners read them from the model.
    model().setSecretaryHireList(message.candidates);
    NResponder::dispatch(ApplicationCMD::SECRETARY_CANDIDATES);
}

void SecretaryHandler::GC_SECRETARY_INFO(const gc::GC_SECRETARY_INFO& message) {
    // The model is updated first, and its answer tells whether she was hired, dismissed or just
    // changed.
    const auto change = model().setOneSecretary(message.secretary);
    // Passes the message's own record: after a dismissal the model may no longer have her, which
    // is also why the lookup below is tested.
    if (change != SecretaryModelLocator::Change::Neither) returnToList(*message.secretary);
    // Her details and her cultivation draw her anew, shown or not.
    if (const auto secretary = model().getSecretary(message.secretary->id))
        NResponder::dispatch(ApplicationCMD::SECRETARY_CURRENT_INFO, *secretary);
    // Sent even if the model does not find her, since it uses the message's data.
    NResponder::dispatch(ApplicationCMD::SECRETARY_SHANG_HUN_INFO, *message.secretary);
}

void SecretaryHandler::GC_SECRETARY_CAN_DEVELOP(const gc::GC_SECRETARY_CAN_DEVELOP& message) {
    model().setSecretaryDevelop(message.secretaryId, message.options);
    NResponder::dispatch(ApplicationCMD::SECRETARY_DEVELOP_INFO, message);
}

void SecretaryHandler::GC_SECRETARY_DEVELOP_TEMP(const gc::GC_SECRETARY_DEVELOP_TEMP& message) {
    model().addSecretaryProportion(message.secretaryId, message);
    NResponder::dispatch(ApplicationCMD::SECRETARY_DEVELOP_DATA, message);
}

void SecretaryHandler::GC_SECRETARY_CERTIFICATE(const gc::GC_SECRETARY_CERTIFICATE& message) {
    NResponder::dispatch(ApplicationCMD::SET_SECRETARY_KAOZHENG_INFO, message);
}

void SecretaryHandler::GC_SEE_OTHER_CERTIFICATE(const gc::GC_SEE_OTHER_CERTIFICATE& message) {
    NResponder::dispatch(ApplicationCMD::VISITED_CERTIFICATE, message);
}

void SecretaryHandler::GC_SECRETARY_HIRED_LIST_ADD(const gc::GC_SECRETARY_HIRED_LIST_ADD& message) {
    // Stored without an event.
    model().setSecretaryHireAddList(message.hireFlags);
}
