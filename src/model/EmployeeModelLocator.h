#pragma once

#include "model/IModel.h"
#include "model/Roster.h"
#include "net/message/data/EmployeeData.h"

/// The player's employees. Every change of the staff raises `EMPLOYEE_SORT_CHANGED`.
class EmployeeModelLocator final : public Model<EmployeeModelLocator> {
public:
    /// Replaces the staff. Stars come in a message of their own, so those already known are kept.
    void setEmployeeList(const std::vector<Ref<EmployeeModel>>& employees);
    void addEmployeeModelData(EmployeeModel* employee);
    void updateEmployeeModelData(EmployeeModel* employee);
    void delEmployeeModelData(Long id);

    /// By falling earning rate, then by falling quality.
    const std::vector<Long>& employeeIdList() const { return staff_.ids(); }
    Ref<const EmployeeModel> getEmployeeModel(Long id) const { return staff_.find(id); }
    Ref<EmployeeModel> getEmployeeModel(Long id) { return staff_.find(id); }
    Ref<const EmployeeModel> getEmployeeModelByString(std::string_view decimalId) const;
    /// Despite its name, this sets the stars of a held employee.
    void getEmployeeStarLevel(Long id, int starLevel);

    const std::vector<EmployeeModelAdd>& employeeAdd() const { return upgradeCosts_; }
    /// Raises `EMPLOYEE_STATUS_CHANGED`.
    void setEmployeeAdd(std::vector<EmployeeModelAdd> costs);
    /// Both are false while the employee's cost is unknown.
    bool canUpgrade(const EmployeeModel* employee) const;
    bool isFullLevel(const EmployeeModel* employee) const;

    /// Keeps the upgrade costs.
    void clear() override { staff_.clear(); }

private:
    void staffChanged(bool rebuildList, bool turnToList);
    std::optional<int> upgradeCost(const EmployeeModel* employee) const;

    Roster<Long, EmployeeModel> staff_;
    std::vector<EmployeeModelAdd> upgradeCosts_;
};
