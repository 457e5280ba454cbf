#include "handler/ArrayHandler.h"

#include "model/SecretaryModelLocator.h"
#include "shell/events/FormationEvents.h"
#include "view/common/tips/TipsPanel.h"

void ArrayHandler::GC_SHOW_ARRAY_PANEL(const gc::GC_SHOW_ARRAY_PANEL& message) {
    SecretaryModelLocator* secretaries = SecretaryModelLocator::getInstance();
    secretaries->arrayInfoList = message.formations;
    secretaries->setSelectedArray(message.shown);
    if (message.shown && message.shown->isDefault != 0) secretaries->setDefaultArray(nullptr);
    if (!secretaries->defaultArray()) secretaries->setDefaultArray(message.shown);
    NResponder::dispatch(ApplicationCMD::BUZHEN_PANEL_INFO, message);
    TipsPanel::getInstance()->hide();
}
