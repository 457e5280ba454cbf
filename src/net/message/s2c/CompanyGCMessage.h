/*
 * Defines the messages about the company, its branches and the collecting of income. Company and
 * branch bodies leave the reading of the fields to their model types, while the upgrade,
 * fast-collection and expansion bodies list plain values in their own `wire` call. That call fixes
 * the layout, so its order has to stay in step with the sender. The two empty bodies act as bare
 * signals.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/CompanyData.h"
#include "net/message/data/ExpansionBranchModel.h"

namespace gc {

struct GC_COMPANY_INFO {
    Ref<CompanyModel> company;
    void wire(Wire& io) { io(company); }
};

struct GC_WITHDRAW_INFO {
    // Held by value, so the model is part of the message and lives only as long as it does.
    WithdrawModel withdraw;
    void wire(Wire& io) { io(withdraw); }
};

struct GC_WITHDRAW_EVENT_INFO {
    WithdrawEventModel event;
    void wire(Wire& io) { io(event); }
};

struct GC_COMPANY_CAN_UPGRADE {
    // The flags travel as 32-bit numbers like their neighbours; narrowing one would shift all that
    // follows.
    s32 isBest = 0, nextLevel = 0;
    // Each condition comes as a flag and its target, so the verdict arrives ready-made and the
    // target is there to be displayed.
    s32 isReachIncome = 0, requireIncome = 0;
    s32 isReachMap = 0;
    std::string requireMap;  // the stage whose market share must reach 100%
    s32 nextEmployeeNum = 0, nextSecretaryNum = 0, nextBranchNum = 0;
    s32 enemyId = 0;  // where the stage's link leads
    void wire(Wire& io) {
        io(isBest, nextLevel, isReachIncome, requireIncome, isReachMap, requireMap, nextEmployeeNum, nextSecretaryNum,
           nextBranchNum, enemyId);
    }
};

struct GC_BRANCH_INFO {
    Ref<BranchModel> branch;
    void wire(Wire& io) { io(branch); }
};

struct GC_BRANCH_INFO_LIST {
    std::vector<Ref<BranchModel>> branches;
    void wire(Wire& io) { io(branches); }
};

struct GC_BRANCH_CAN_UPGRADE {
    s32 isBest = 0, nextLevel = 0, nextIncome = 0, requireMoney = 0;
    s32 cdTime = 0;  // milliseconds
    void wire(Wire& io) { io(isBest, nextLevel, nextIncome, requireMoney, cdTime); }
};

struct GC_BRANCH_UPGRADE {
    // Names the branch only; its new level and income are not in this body.
    Long branchId;
    void wire(Wire& io) { io(branchId); }
};

struct GC_COMPANY_UPGRADE : EmptyBody {};

struct GC_BRANCH_UPGRADE_ONE_KEY_INFO {
    // The second number only fills its place. A body of 12, 0, 30, 500 means level 12 for 30
    // diamonds and 500 gold; without the filler the diamond cost would read as 0.
    s32 reachableLevel = 0, unusedValue = 0, diamondCost = 0, goldCost = 0;
    void wire(Wire& io) { io(reachableLevel, unusedValue, diamondCost, goldCost); }
};

/// The terms of a fast collection.
struct GC_WITHDRAW_SPECIAL {
    s32 diamondCost = 0, goldGained = 0;
    s32 bulkOffered = 0;  // 1 shows the In Bulk button
    void wire(Wire& io) { io(diamondCost, goldGained, bulkOffered); }
};

/// The terms of fast collections in bulk.
struct GC_WITHDRAW_ONEKEY_SPECIAL {
    s32 diamondCost = 0, goldGained = 0, collectionsLeft = 0, proposedCount = 0;
    void wire(Wire& io) { io(diamondCost, goldGained, collectionsLeft, proposedCount); }
};

/// The number on the HUD's fast-collection button.
struct GC_WITHDRAW_NUM {
    s32 count = 0;
    void wire(Wire& io) { io(count); }
};

struct GC_WITHDRAW_SPECIAL_PNAL_CLOSE : EmptyBody {};

struct GC_BRANCH_CAN_EXPANSION {
    s32 canExpand = 0;  // 0 at the largest scale
    s32 scaleGrade = 0;
    std::string scaleName;
    void wire(Wire& io) { io(canExpand, scaleGrade, scaleName); }
};

struct GC_BRANCH_EXPANSION_PNAL {
    Long branchId;
    s32 materialIconId = 0;
    std::string materialName;
    s32 materialHeld = 0, materialNeeded = 0;
    std::string scaleName;
    s32 scaleGrade = 0;
    std::string nextScaleName;
    s32 nextScaleGrade = 0;
    s32 branchLevel = 0, requiredLevel = 0;
    // Position alone tells the two apart: index 0 is the current scale and index 1 the next.
    // Nothing in this type fixes the size, so a reader has to check it first.
    std::vector<ExpansionBranchModel> scales;  // the current one, then the next
    void wire(Wire& io) {
        io(branchId, materialIconId, materialName, materialHeld, materialNeeded, scaleName, scaleGrade, nextScaleName,
           nextScaleGrade, branchLevel, requiredLevel, scales);
    }
};

}  // namespace gc

GC_DECODER(CompanyGCMessage, GC_COMPANY_INFO, GC_WITHDRAW_INFO, GC_WITHDRAW_EVENT_INFO, GC_COMPANY_CAN_UPGRADE,
           GC_BRANCH_INFO, GC_BRANCH_INFO_LIST, GC_BRANCH_CAN_UPGRADE, GC_BRANCH_UPGRADE, GC_COMPANY_UPGRADE,
           GC_BRANCH_UPGRADE_ONE_KEY_INFO, GC_WITHDRAW_SPECIAL, GC_WITHDRAW_ONEKEY_SPECIAL, GC_WITHDRAW_NUM,
           GC_WITHDRAW_SPECIAL_PNAL_CLOSE, GC_BRANCH_CAN_EXPANSION, GC_BRANCH_EXPANSION_PNAL);
