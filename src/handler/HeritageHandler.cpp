#include "handler/HeritageHandler.h"

#include "model/SecretaryModelLocator.h"
#include "shell/events/SecretaryEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/heritage/HeritagePanel.h"

namespace {

/// Shown or not.
Ref<HeritagePanelBase> window() {
    return PanelManager::getInstance()->getPanelByType<HeritagePanelBase>(PanelType::PANEL_CHUAN_CHENG);
}

}  // namespace

void HeritageHandler::GC_HERITAGE_BUTTON(const gc::GC_HERITAGE_BUTTON& message) {
    NResponder::dispatch(ApplicationCMD::HERITAGE_BTNS_STATE, message.buttons);
}

void HeritageHandler::GC_HERITAGE_SECRETARY_LIST(const gc::GC_HERITAGE_SECRETARY_LIST& message) {
    const auto* model = SecretaryModelLocator::getInstance();
    auto sorted = message;
    sorted.passers = model->sort(message.passers, &SecretaryGeneral::secretaryId);
    sorted.receivers = model->sort(message.receivers, &SecretaryGeneral::secretaryId);
    PanelManager::getInstance()->showPanel(PanelType::PANEL_CHUAN_CHENG);
    if (const auto panel = window()) panel->getListMsg(sorted);
}

void HeritageHandler::GC_HERITAGE_SECRETARY_MONEY(const gc::GC_HERITAGE_SECRETARY_MONEY& message) {
    if (const auto panel = window()) panel->getMoneyCost(message);
}

void HeritageHandler::GC_HERITAGE_SECRETARY_SUCCESS(const gc::GC_HERITAGE_SECRETARY_SUCCESS&) {
    if (const auto panel = window()) panel->showSuccessEffect();
}
