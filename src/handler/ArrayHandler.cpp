/*
 * Stores the formations first and signals them second, so a listener that reads the model finds
 * them current.
 */
#include "handler/ArrayHandler.h"

#include "model/ModelWriter.h"
#include "model/SecretaryModelLocator.h"
#include "shell/events/FormationEvents.h"

void ArrayHandler::GC_SHOW_ARRAY_PANEL(const gc::GC_SHOW_ARRAY_PANEL& message) {
    SecretaryModelLocator::edit(ModelWriter())->setArrays(message.formations, message.shown);
    NResponder::dispatch(ApplicationCMD::BUZHEN_PANEL_INFO, message);
}
