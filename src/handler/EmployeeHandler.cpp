/*
 * Keeps the staff model in step with the server, from a full list or one employee at a time. Star
 * levels and upgrade costs come in messages of their own, while hiring lists and star conditions
 * only pass over the bus.
 */
#include "handler/EmployeeHandler.h"

#include "lang/Texts.h"
#include "model/EmployeeModelLocator.h"
#include "model/ModelWriter.h"
#include "shell/events/EmployeeEvents.h"
#include "view/common/prompts/PromptInfo.h"

namespace {

EmployeeModelLocator* staff() { return EmployeeModelLocator::edit(ModelWriter()); }

}  // namespace

void EmployeeHandler::GC_EMPLOYEE_CAN_TRADE(const gc::GC_EMPLOYEE_CAN_TRADE& message) {
    NResponder::dispatch(ApplicationCMD::EMPLOYEE_CAN_HIRE_LIST, message);
}

void EmployeeHandler::GC_EMPLOYEE_LIST(const gc::GC_EMPLOYEE_LIST& message) {
    staff()->setEmployeeList(message.employees);
}

// Deletion is tested first, so a fired employee is not added again. With ehaddelete 0, an unknown
// eid is added and a known one updated.
void EmployeeHandler::GC_EMPLOYEE(const gc::GC_EMPLOYEE& message) {
    const Ref<EmployeeModel>& employee = message.employee;
    const auto known = staff()->getEmployeeModel(employee->eid);
    if (employee->ehaddelete == 1) {
        staff()->delEmployeeModelData(employee->eid);
        PromptInfo::showContent(tr(142));  // Successful
    } else if (!known) {
        PromptInfo::showContent(tr(399));  // Successful
        staff()->addEmployeeModelData(employee);
    } else {
        // Has to precede the update, or the star level known so far would be lost.
        employee->starLevel = known->starLevel;  // the message carries none
        staff()->updateEmployeeModelData(employee);
        NResponder::dispatch(ApplicationCMD::EMPLOYEE_INFO, employee);
    }
}

void EmployeeHandler::GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE(const gc::GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE& message) {
    NResponder::dispatch(ApplicationCMD::EMPLOYEE_INFO_UP_NATURE_CONDITION, message);
}

// The level is passed in, and no result is used.
void EmployeeHandler::GC_STAR_LEVEL_MSG(const gc::GC_STAR_LEVEL_MSG& message) {
    staff()->getEmployeeStarLevel(message.employeeId, message.starLevel);
}

void EmployeeHandler::GC_EMPLOY_MODEL_ADD(const gc::GC_EMPLOY_MODEL_ADD& message) {
    staff()->setEmployeeAdd(message.upgradeCosts);
}
