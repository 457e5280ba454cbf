/*
 * Stores company, branch and withdrawal data in the company model and then signals the bus, so
 * that a listener reading the model finds the new values. Upgrade answers, expansion terms and the
 * collection count go to the bus without being stored. Other messages bring up a window or a
 * prompt and hand it their data directly, and these are dropped when no screen is returned.
 */
#include "handler/CompanyHandler.h"

#include "model/CompanyModelLocator.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "shell/events/CompanyEvents.h"
#include "shell/events/HudEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tutorial/WebCoredGuideManager.h"
#include "view/company/EmergencyPanel.h"
#include "view/company/IBulkCollection.h"
#include "view/company/IDimensionPanel.h"
#include "view/company/ISpeedCollection.h"
#include "view/contracts/CompanyScreens.h"

namespace {

// Fetched anew at each use, so no pointer to the model is kept between messages.
CompanyModelLocator* model() { return CompanyModelLocator::edit(ModelWriter()); }
PanelManager* panels() { return PanelManager::getInstance(); }

}  // namespace

// The level is kept twice, in the company model and in the player's record, and both are written
// before the signal. The signal has no payload, so listeners take the company from the model.
void CompanyHandler::GC_COMPANY_INFO(const gc::GC_COMPANY_INFO& message) {
    model()->setCompanyModel(message.company);
    // Without a player record the copy of the level is skipped, but the signal still goes out.
    if (const Ref<HumanInfoData> player = PlayerDataLocator::edit(ModelWriter())->humanInfo)
        player->level.set(message.company->level);
    NResponder::dispatch(ApplicationCMD::COMPANY_INFO);
}

void CompanyHandler::GC_WITHDRAW_INFO(const gc::GC_WITHDRAW_INFO& message) {
    model()->setWithdrawModel(message.withdraw);
    // Carries the same withdrawal that was just stored, so a listener may use either.
    NResponder::dispatch(ApplicationCMD::COMPANY_WITHDRAW, message.withdraw);
}

void CompanyHandler::GC_WITHDRAW_EVENT_INFO(const gc::GC_WITHDRAW_EVENT_INFO& message) {
    model()->setWithdrawEventModel(message.event);
    // Opened here rather than by the company window, which may never have been built.
    EmergencyPanelBase::open(message.event);
    // Comes last, when the event is already in the model and the panel has been asked to open.
    NResponder::dispatch(ApplicationCMD::COMPANY_WITHDRAW_EVENT, message.event);
}

void CompanyHandler::GC_COMPANY_CAN_UPGRADE(const gc::GC_COMPANY_CAN_UPGRADE& message) {
    NResponder::dispatch(ApplicationCMD::COMPANY_UPGRADE_INFO, message);
}

void CompanyHandler::GC_BRANCH_INFO(const gc::GC_BRANCH_INFO& message) {
    model()->setSubCompany(message.branch);
    NResponder::dispatch(ApplicationCMD::SUBCOMPANY_INFO, message.branch);
}

// The signal for a single branch carries that branch; this one carries nothing, and listeners read
// the list from the model.
void CompanyHandler::GC_BRANCH_INFO_LIST(const gc::GC_BRANCH_INFO_LIST& message) {
    model()->setSubCompanyList(message.branches);
    NResponder::dispatch(ApplicationCMD::SUBCOMPANY_LIST_INFO);
}

void CompanyHandler::GC_BRANCH_CAN_UPGRADE(const gc::GC_BRANCH_CAN_UPGRADE& message) {
    NResponder::dispatch(ApplicationCMD::SUBCOMPANY_UPGRADE, message);
}

// Passes on the id alone and leaves the stored branch as it is.
void CompanyHandler::GC_BRANCH_UPGRADE(const gc::GC_BRANCH_UPGRADE& message) {
    NResponder::dispatch(ApplicationCMD::SUBCOMPANY_UPGRADE_SUCCESS, message.branchId);
}

void CompanyHandler::GC_COMPANY_UPGRADE(const gc::GC_COMPANY_UPGRADE&) {
    NResponder::dispatch(ApplicationCMD::COMPANY_UPGRADE_SUCCESS);
    // The upgrade has gone through, so the guide is taken down after listeners were told.
    WebCoredGuideManager::getInstance()->hideCoredGuide();
}

void CompanyHandler::GC_BRANCH_UPGRADE_ONE_KEY_INFO(const gc::GC_BRANCH_UPGRADE_ONE_KEY_INFO& message) {
    if (const auto prompt = panels()->showPromptPanel<IOneKeyUpgradePrompt>(PanelType::PANEL_UPGRADE_FOR_SURE))
        prompt->setData(message);
}

// This window comes through the door, while the bulk collection below is raised as a prompt by the
// panel manager.
void CompanyHandler::GC_WITHDRAW_SPECIAL(const gc::GC_WITHDRAW_SPECIAL& message) {
    if (const auto window = Doors::shown<ISpeedCollection>(PanelType::PANEL_JIA_JI_LING_QUE))
        window->updateMsg(message);
}

void CompanyHandler::GC_WITHDRAW_ONEKEY_SPECIAL(const gc::GC_WITHDRAW_ONEKEY_SPECIAL& message) {
    if (const auto prompt = panels()->showPromptPanel<IBulkCollection>(PanelType::PANEL_PI_LIANG_LING_QUE))
        prompt->showPanelMsg(message);
}

void CompanyHandler::GC_WITHDRAW_NUM(const gc::GC_WITHDRAW_NUM& message) {
    NResponder::dispatch(ApplicationCMD::JIA_JI_LING_QUE_TIMES_CHANGE, message.count);
}

void CompanyHandler::GC_WITHDRAW_SPECIAL_PNAL_CLOSE(const gc::GC_WITHDRAW_SPECIAL_PNAL_CLOSE&) {
    NResponder::dispatch(ApplicationCMD::SPEED_COLLECTION_CLOSED);
}

void CompanyHandler::GC_BRANCH_CAN_EXPANSION(const gc::GC_BRANCH_CAN_EXPANSION& message) {
    NResponder::dispatch(ApplicationCMD::SUBCOMPANY_DIMENSION, message);
}

void CompanyHandler::GC_BRANCH_EXPANSION_PNAL(const gc::GC_BRANCH_EXPANSION_PNAL& message) {
    if (const auto window = Doors::shown<IDimensionPanel>(PanelType::PANEL_SUBCOMPANY_DIMENSION))
        window->setData(message);
}
