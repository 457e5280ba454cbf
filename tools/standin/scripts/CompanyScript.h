#pragma once

#include "net/message/s2c/CompanyGCMessage.h"
#include "standin/Script.h"

/// The company, its branches and their revenue.
class CompanyScript final : public Script {
public:
    using Script::Script;

    /// Empty for an unknown id.
    Ref<BranchModel> branch(Long id) const;
    /// Works out its revenue anew, and pushes it and the company.
    void pushBranch(BranchModel* branch);

    Ref<CompanyModel> company;
    std::vector<Ref<BranchModel>> branches;
    WithdrawModel collections{8, 10};

private:
    void build() override;
    void answerCollections();
    void answerBranches();
    void enter();
    void collect();
    void collectAtSpeed(int count);
    void pushCompany();
    void raise(BranchModel* branch, int levels);
    void offerExpansion(const BranchModel& branch);
    std::string scaleName(int grade) const;

    int speedCollections_ = 20;
};
