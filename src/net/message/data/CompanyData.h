#pragma once

#include "net/base/Wire.h"

struct CompanyModel : Object {
    Long companyId;
    std::string name;
    s32 level = 0;
    s32 isCanUpgrade = 0;
    std::string profession;
    s32 employeeNumMax = 0, secretaryNumMax = 0, branchNumMax = 0;
    s32 income = 0;  // of one collection
    void wire(Wire& io) {
        io(companyId, name, level, isCanUpgrade, profession, employeeNumMax, secretaryNumMax, branchNumMax, income);
    }
};

/// A sub-company.
struct BranchModel : Object {
    Long branchId;
    s32 position = 0;  // its lot on the company map, 1 to 24
    s32 qualify = 0;   // its scale, as a quality
    std::string qualifyName;
    s32 level = 0;
    s32 maxEmployee = 0;
    std::vector<Long> employeeIds;
    s32 isBest = 0;  // 1 at the top level
    s32 baseIncome = 0, income = 0;
    std::vector<s32> additions;  // percent: [0] employee quality, [1] star employees, [3] area
    void wire(Wire& io) {
        io(branchId, position, qualify, qualifyName, level, maxEmployee, employeeIds, isBest, baseIncome, income,
           additions);
    }
};

/// How often revenue can still be collected.
struct WithdrawModel {
    s32 withdrawNum = 0, withdrawNumMax = 0;
    s32 compulsoryNumMax = 0, compulsoryNum = 0, bond = 0;
    void wire(Wire& io) { io(withdrawNum, withdrawNumMax, compulsoryNumMax, compulsoryNum, bond); }
};

/// An emergency that comes with a collection and offers two answers.
struct WithdrawEventModel {
    s32 eventId = 0;
    std::string title, content, select1, select2;
    void wire(Wire& io) { io(eventId, title, content, select1, select2); }
};
