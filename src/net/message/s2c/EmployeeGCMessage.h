/*
 * Defines the messages about hiring, listing and upgrading employees. The same EmployeeModel is
 * read through different layouts: `wireCandidate` for the hire list, `wireListed` for the staff
 * list, and the model's default for a single employee. A change to the model's fields therefore
 * has to be weighed against each of these.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/EmployeeData.h"

namespace gc {

/// The hire list.
struct GC_EMPLOYEE_CAN_TRADE {
    s32 refreshTime = 0;  // milliseconds until the next free refresh
    std::vector<Ref<EmployeeModel>> candidates;
    s32 unusedValue = 0;
    void wire(Wire& io) { io(refreshTime, each(candidates, &EmployeeModel::wireCandidate), unusedValue); }
};

struct GC_EMPLOYEE_LIST {
    std::vector<Ref<EmployeeModel>> employees;
    void wire(Wire& io) { io(each(employees, &EmployeeModel::wireListed)); }
};

struct GC_EMPLOYEE {
    // Read with the default layout, not `wireListed`, so this body is not a list of one.
    Ref<EmployeeModel> employee;
    void wire(Wire& io) { io(employee); }
};

struct GC_EMPLOYEE_CHECK_UPDATE_NATURE {
    Long employeeId;
    // These five follow the id and are read only to consume the body.
    s32 unusedValue1 = 0, unusedValue2 = 0, unusedValue3 = 0, unusedValue4 = 0, unusedValue5 = 0;
    void wire(Wire& io) { io(employeeId, unusedValue1, unusedValue2, unusedValue3, unusedValue4, unusedValue5); }
};

/// The terms of an employee's next upgrade.
struct GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE {
    Long employeeId;
    s32 isBest = 0, nextLevel = 0, nextStarLevel = 0, nextIncomeRate = 0;
    s32 costExp = 0;                    // skill points for the common upgrade
    // Both costs belong to the super upgrade, while `costExp` is the price of the common one.
    s32 costBond = 0, costBondExp = 0;  // diamonds and skill points for the super upgrade
    void wire(Wire& io) {
        io(employeeId, isBest, nextLevel, nextStarLevel, nextIncomeRate, costExp, costBond, costBondExp);
    }
};

struct GC_STAR_LEVEL_MSG {
    Long employeeId;
    s32 starLevel = 0;
    void wire(Wire& io) { io(employeeId, starLevel); }
};

struct GC_EMPLOY_MODEL_ADD {
    std::vector<EmployeeModelAdd> upgradeCosts;
    void wire(Wire& io) { io(upgradeCosts); }
};

}  // namespace gc

GC_DECODER(EmployeeGCMessage, GC_EMPLOYEE_CAN_TRADE, GC_EMPLOYEE_LIST, GC_EMPLOYEE, GC_EMPLOYEE_CHECK_UPDATE_NATURE,
           GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE, GC_STAR_LEVEL_MSG, GC_EMPLOY_MODEL_ADD);
