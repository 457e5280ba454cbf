#pragma once

#include <map>
#include <optional>

#include "model/IModel.h"
#include "net/message/data/CompanyData.h"
#include "net/message/data/SecretaryData.h"
#include "platform/Held.h"

/// The player's company and its branches.
class CompanyModelLocator final : public Model<CompanyModelLocator> {
public:
    /// What a VIP level unlocks. Once set, a switch stays set.
    struct VipFunctions {
        bool YiJianShengJi = false;   // one-tap branch upgrade
        bool YiJianQiangHua = false;  // one-tap enhancing
    };

    /// Raises `COMPANY_INFO_CHANGE`.
    void setCompanyModel(CompanyModel* company);
    Ref<const CompanyModel> getCompanyModel() const { return company_; }
    Ref<CompanyModel> getCompanyModel() { return company_; }
    void setWithdrawModel(const WithdrawModel& withdraw) { withdraw_ = withdraw; }
    const std::optional<WithdrawModel>& getWithdrawModel() const { return withdraw_; }
    void setWithdrawEventModel(const WithdrawEventModel& event) { withdrawEvent_ = event; }
    const std::optional<WithdrawEventModel>& getWithdrawEventModel() const { return withdrawEvent_; }

    void setSubCompanyList(const std::vector<Ref<BranchModel>>& branches);
    /// A branch that first arrives this way is numbered and counted only with the next list.
    void setSubCompany(BranchModel* branch);
    Ref<const BranchModel> getSubCompany(Long branchId) const;
    Ref<BranchModel> getSubCompany(Long branchId);
    const std::map<Long, Held<BranchModel>>& getSubCompanyList() const { return branches_; }
    const std::vector<Long>& getSubCompanyIdList() const { return branchIds_; }
    int getSumCompanyNumber() const { return int(branchIds_.size()); }

    /// Keeps the public fields.
    void clear() override;

    /// The roles of a merged server, when they arrive before their scene exists.
    std::optional<std::vector<RoleDetailInfoData>> heFuInfo;
    VipFunctions vipFuncControlDic;

private:
    Held<CompanyModel> company_;
    std::optional<WithdrawModel> withdraw_;
    std::optional<WithdrawEventModel> withdrawEvent_;
    std::map<Long, Held<BranchModel>> branches_;
    std::vector<Long> branchIds_;
};
