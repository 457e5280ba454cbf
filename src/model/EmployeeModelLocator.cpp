/*
 * Keeps the staff sorted and the table of upgrade costs, and announces changes by events. The
 * methods that change who is on the staff, or replace a record, end in `staffChanged`, which sorts
 * first and dispatches afterwards, so listeners find the new order. The upgrade queries look up
 * the cost by employee id.
 */
#include "model/EmployeeModelLocator.h"

#include <charconv>

#include "shell/GameConfig.h"
#include "shell/events/EmployeeEvents.h"

namespace {
constexpr int costAtTopGrade = -1;
}

void EmployeeModelLocator::setEmployeeList(const std::vector<Ref<EmployeeModel>>& employees) {
    const auto before = std::exchange(staff_, {});
    for (const auto& employee : employees) {
        // A star level known from before overrides the one in the new list. The old staff was
        // moved to `before`, so whoever the new list omits is gone.
        if (const auto known = before.find(employee->eid)) employee->starLevel = known->starLevel;
        staff_.put(employee->eid, employee);
    }
    staffChanged(true, true);
}

void EmployeeModelLocator::addEmployeeModelData(EmployeeModel* employee) {
    staff_.put(employee->eid, employee);
    staffChanged(true, false);  // the phone stays on the page that hired; the tablet shows one page
}

void EmployeeModelLocator::updateEmployeeModelData(EmployeeModel* employee) {
    staff_.put(employee->eid, employee);
    staffChanged(false, false);
}

void EmployeeModelLocator::delEmployeeModelData(Long id) {
    staff_.remove(id);
    staffChanged(true, true);
}

void EmployeeModelLocator::staffChanged(bool rebuildList, bool turnToList) {
    // The rate decides and `enature` breaks ties: (50, 3) comes before (50, 2), and both before
    // (40, 9).
    staff_.sortDescending(
        [](const EmployeeModel& employee) { return std::pair(employee.eincreaseRate, employee.enature); });
    NResponder::dispatch(ApplicationCMD::EMPLOYEE_SORT_CHANGED, rebuildList, turnToList);
}

Ref<const EmployeeModel> EmployeeModelLocator::getEmployeeModelByString(std::string_view decimalId) const {
    u64 id = 0;
    const char* const end = decimalId.data() + decimalId.size();
    const auto [stop, error] = std::from_chars(decimalId.data(), end, id);
    // The whole text must be a number that fits 64 bits: an empty text, "12a" or "-1" gives null.
    if (error != std::errc() || stop != end) return nullptr;
    return getEmployeeModel(Long(id));
}

// Despite the `get`, this stores the level; an unknown id is ignored, and no event is raised.
void EmployeeModelLocator::getEmployeeStarLevel(Long id, int starLevel) {
    if (const auto employee = staff_.find(id)) employee->starLevel = starLevel;
}

void EmployeeModelLocator::setEmployeeAdd(std::vector<EmployeeModelAdd> costs) {
    upgradeCosts_ = std::move(costs);
    NResponder::dispatch(ApplicationCMD::EMPLOYEE_STATUS_CHANGED);
}

bool EmployeeModelLocator::canUpgrade(const EmployeeModel* employee) const {
    const auto cost = upgradeCost(employee);
    // The mark for the top grade must be excluded first, because an `eskill` of 0 would already
    // satisfy a cost of -1.
    return cost && *cost != costAtTopGrade && employee->eskill >= *cost;
}

bool EmployeeModelLocator::isFullLevel(const EmployeeModel* employee) const {
    // A missing cost compares unequal to the mark, so without a table entry an employee is neither
    // upgradable nor at full level.
    return upgradeCost(employee) == costAtTopGrade;
}

std::optional<int> EmployeeModelLocator::upgradeCost(const EmployeeModel* employee) const {
    for (const auto& cost : upgradeCosts_) {
        if (employee && cost.eid == employee->eid) return cost.costExp;
    }
    return std::nullopt;
}
