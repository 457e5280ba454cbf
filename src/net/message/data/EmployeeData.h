#pragma once

#include "net/base/Wire.h"

struct EmployeeModel : Object {
    Long eid;  // a candidate has none
    std::string ename;
    s32 eimgid = 0;
    s32 ecolor = 0;
    Long ecompanyid;  // the branch; zero when idle
    s32 eskill = 0;   // skill points, spent on upgrades
    s32 eskilltime = 0;
    s32 efire = 0;          // gold paid on dismissal
    s32 esite = 0;          // a candidate's place in the hire list
    s32 ehaddelete = 0;     // 1 dismissed
    s32 enature = 0;        // quality, from 1
    s32 eincreaseRate = 0;  // percent of revenue
    s32 starLevel = 0;      // comes in a message of its own

    /// On its own. `efire` and `eskill` come in the opposite order to the list's.
    void wire(Wire& io) { io(eid, ename, eimgid, enature, ecompanyid, eincreaseRate, efire, eskill, ehaddelete); }
    void wireListed(Wire& io) { io(eid, ename, eimgid, enature, ecompanyid, eincreaseRate, eskill, efire); }
    void wireCandidate(Wire& io) { io(ename, eimgid, enature, eincreaseRate, esite); }
};

/// What an employee's next upgrade needs.
struct EmployeeModelAdd {
    Long eid;
    s32 costExp = 0;  // skill points; -1 at the top grade
    std::string props;
    void wire(Wire& io) { io(eid, costExp, props); }
};
