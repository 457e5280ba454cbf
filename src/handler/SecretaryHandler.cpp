#include "handler/SecretaryHandler.h"

#include "model/SecretaryModelLocator.h"
#include "net/message/c2s/HeritageCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/events/SecretaryEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"

namespace {

using enum FaceType;

SecretaryModelLocator& model() { return *SecretaryModelLocator::getInstance(); }
FaceManager& faces() { return *FaceManager::getInstance(); }
PanelManager& panels() { return *PanelManager::getInstance(); }

bool isShown(Long secretaryId) { return model().currentShowSecretaryId == secretaryId; }

bool inCultivation() {
    return GameConfig::isPhone() ? faces().currentShowFaceType() == FACE_SECRETARY_TRAIN
                                 : panels().currentShowPanelType() == PanelType::PANEL_SECRETARY_TRAIN;
}

void fillCultivation() {
    const auto id = model().currentShowSecretaryId;
    if (const auto secretary = id ? model().getSecretary(*id) : nullptr)
        NResponder::dispatch(ApplicationCMD::SECRETARY_CULTIVATED, *secretary);
}

void returnToList(const SecretaryData& hiredOrDismissed) {
    faces().showFace(FACE_SubCompanyMap, false);
    NResponder::dispatch(ApplicationCMD::SECRETARY_ROSTER_CHANGED);
    panels().showPanel(PanelType::PANEL_SECRETARY);
    HeritageCGMessage::CG_HERITAGE_BUTTON();
    NResponder::dispatch(ApplicationCMD::SECRETARY_NUM_CHANGED);
    if (GameConfig::isPhone()) return;
    NResponder::dispatch(ApplicationCMD::SECRETARY_FIRE_SEC, hiredOrDismissed);
}

}  // namespace

void SecretaryHandler::GC_SECRETARY_LIST(const gc::GC_SECRETARY_LIST& message) {
    model().setSecretaryList(message.secretaries);
}

void SecretaryHandler::GC_SECRETARY_HIRED_LIST(const gc::GC_SECRETARY_HIRED_LIST& message) {
    model().setSecretaryHireList(message.candidates);
    NResponder::dispatch(ApplicationCMD::SECRETARY_CANDIDATES);
}

void SecretaryHandler::GC_SECRETARY_INFO(const gc::GC_SECRETARY_INFO& message) {
    const auto change = model().setOneSecretary(message.secretary);
    if (inCultivation()) fillCultivation();
    if (change != SecretaryModelLocator::Change::Neither) returnToList(*message.secretary);
    if (isShown(message.secretary->id)) NResponder::dispatch(ApplicationCMD::SECRETARY_CURRENT_INFO);
    NResponder::dispatch(ApplicationCMD::SECRETARY_SHANG_HUN_INFO, *message.secretary);
}

void SecretaryHandler::GC_SECRETARY_CAN_DEVELOP(const gc::GC_SECRETARY_CAN_DEVELOP& message) {
    model().setSecretaryDevelop(message.secretaryId, message.options);
    if (!isShown(message.secretaryId)) return;
    if (GameConfig::isPhone()) {
        faces().showFace(FACE_SECRETARY_TRAIN, true);
    } else {
        panels().showPanel(PanelType::PANEL_SECRETARY_TRAIN);
    }
    fillCultivation();
    NResponder::dispatch(ApplicationCMD::SECRETARY_DEVELOP_INFO);
}

void SecretaryHandler::GC_SECRETARY_DEVELOP_TEMP(const gc::GC_SECRETARY_DEVELOP_TEMP& message) {
    model().addSecretaryProportion(message.secretaryId, message);
    if (isShown(message.secretaryId)) NResponder::dispatch(ApplicationCMD::SECRETARY_DEVELOP_DATA);
}

void SecretaryHandler::GC_SECRETARY_CERTIFICATE(const gc::GC_SECRETARY_CERTIFICATE& message) {
    NResponder::dispatch(ApplicationCMD::SET_SECRETARY_KAOZHENG_INFO, message);
}

void SecretaryHandler::GC_SEE_OTHER_CERTIFICATE(const gc::GC_SEE_OTHER_CERTIFICATE& message) {
    NResponder::dispatch(ApplicationCMD::VISITED_CERTIFICATE, message);
}

void SecretaryHandler::GC_SECRETARY_HIRED_LIST_ADD(const gc::GC_SECRETARY_HIRED_LIST_ADD& message) {
    model().setSecretaryHireAddList(message.hireFlags);
}
