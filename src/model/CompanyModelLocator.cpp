/*
 * Keeps the company, its withdrawal data and its branches. The branches are held in a map by id,
 * with a separate list of ids that preserves the server's order.
 */
#include "model/CompanyModelLocator.h"

#include "model/Lookup.h"
#include "shell/events/CompanyEvents.h"

void CompanyModelLocator::setCompanyModel(CompanyModel* company) {
    company_ = company;
    NResponder::dispatch(ApplicationCMD::COMPANY_INFO_CHANGE, *company_);
}

void CompanyModelLocator::setSubCompanyList(const std::vector<Ref<BranchModel>>& branches) {
    branches_.clear();
    branchIds_.clear();
    for (const auto& branch : branches) {
        // For the ids 5, 3, 5 the later record of 5 wins, but its id is listed once, in first
        // place.
        if (branches_.insert_or_assign(branch->branchId, branch).second) branchIds_.push_back(branch->branchId);
    }
}

void CompanyModelLocator::setSubCompany(BranchModel* branch) {
    if (branch) branches_[branch->branchId] = branch;
}

Ref<BranchModel> CompanyModelLocator::getSubCompany(Long branchId) {
    auto* branch = pointerAt(branches_, branchId);
    return branch ? Ref<BranchModel>(*branch) : nullptr;
}

Ref<const BranchModel> CompanyModelLocator::getSubCompany(Long branchId) const {
    const auto* branch = pointerAt(branches_, branchId);
    return branch ? Ref<const BranchModel>(*branch) : nullptr;
}

void CompanyModelLocator::clear() {
    // Set directly, because `setCompanyModel` dereferences the company for its event.
    company_ = nullptr;
    withdraw_.reset();
    withdrawEvent_.reset();
    setSubCompanyList({});
}
