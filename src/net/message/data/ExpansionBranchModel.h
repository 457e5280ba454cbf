#pragma once

#include "net/base/Wire.h"

/// A grade of a sub-company in the expansion window: the present one, then the next.
struct ExpansionBranchModel {
    std::string branchName;
    s32 qualify = 0;     // quality, from 1
    s32 branchLavy = 0;  // basic revenue
    s32 employNum = 0;   // employees that it can send
    void wire(Wire& io) { io(branchName, qualify, branchLavy, employNum); }
};
