/*
 * Keeps a staff and a short list of candidates, and answers requests to hire, upgrade, rename,
 * move and fire. A hire takes an employee from the candidates to the staff, and a changed employee
 * is sent again. The branch is stored on the employee; restaff derives the branch's own list from
 * that, so it has to run after a move or a dismissal. The quality decides the rate, the stars and
 * the costs.
 */
#include <algorithm>

#include "net/message/s2c/EmployeeGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "standin/Script.h"
#include "standin/scripts/CompanyScript.h"

namespace {

constexpr int topQuality = 7, candidateCount = 3, pictureCount = 20;
constexpr int renewalTime = 600000;  // milliseconds
constexpr int superPrice = 20, refreshPrice = 5, startingSkill = 600;
constexpr Long staffedBranch(103);

constexpr std::pair<const char*, const char*> names[] = {
    {"Oliver", "王志强"}, {"Emma", "李晓芸"},  {"Henry", "张建国"}, {"Grace", "陈思雨"},
    {"Jack", "刘子轩"},   {"Chloe", "赵雅婷"}, {"Ethan", "孙浩然"}, {"Lily", "周梦琪"},
    {"Mason", "吴俊杰"},  {"Ruby", "郑欣怡"},  {"Oscar", "冯天宇"}, {"Alice", "何静文"},
};

int rateAt(int quality) { return 5 * quality; }
// Integer division rounds down: qualities 1, 3, 5 and 7 give 1, 4, 7 and 10 stars.
int starsAt(int quality) { return quality * 10 / topQuality; }
int upgradeCost(const EmployeeModel& employee) { return 100 * employee.enature; }

/// The staff, the candidates for hire, and who serves in which branch.
class EmployeeScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        server.onEnter(Arrival::Holdings, {this, &EmployeeScript::enter});
        // Later than the holdings, among which the branches are made.
        server.onEnter(Arrival::Scene, [this] { restaff(staffedBranch); });
        server.onEnter(Arrival::Notices, {this, &EmployeeScript::pushTips});
        server.on(MessageType::CG_EMPLOYEE_LIST, {this, &EmployeeScript::pushStaff});
        server.on(MessageType::CG_EMPLOYEE_CAN_TRADE, {this, &EmployeeScript::pushCandidates});
        server.on(MessageType::CG_EMPLOYEE_REFRESH, {this, &EmployeeScript::refresh});
        server.on(MessageType::CG_EMPLOYEE_TRADE, {this, &EmployeeScript::hire});
        onEmployee(MessageType::CG_EMPLOYEE_CHECK_UPDATE_STAR_NATURE,
                   [this](EmployeeModel* employee, Request&) { pushTerms(*employee); });
        onEmployee(MessageType::CG_EMPLOYEE_LEAVE,
                   [this](EmployeeModel* employee, Request&) { moveTo(employee, Long()); });
        onEmployee(MessageType::CG_EMPLOYEE_FIRE, [this](EmployeeModel* employee, Request&) { fire(employee); });
        onEmployee(MessageType::CG_EMPLOYEE_SEND,
                   [this](EmployeeModel* employee, Request& request) { moveTo(employee, request.read<Long>()); });
        onEmployee(MessageType::CG_EMPLOYEE_UPDATE_STAR_NATURE,
                   [this](EmployeeModel* employee, Request& request) { upgrade(employee, request.read<s32>() == 1); });
        onEmployee(MessageType::CG_EMPLOYEE_CHANGE_NAME, [this](EmployeeModel* employee, Request& request) {
            employee->ename = request.read<std::string>();
            server.push(gc::GC_EMPLOYEE{employee});
        });
    }

    /// For a request that begins with an employee's id.
    void onEmployee(int id, auto answer) {
        server.on(id, [this, answer](Request& request) {
            const Long named = request.read<Long>();
            const auto found = std::ranges::find_if(staff_, [&](const auto& one) { return one->eid == named; });
            if (found != staff_.end()) answer(found->get(), request);
        });
    }

    // people_ numbers the employees: the first gets the first name, picture 1 and, as the counter
    // has moved on by then, id 201. The thirteenth gets the first name again but picture 13 and id
    // 213, so ids stay unique until enter starts over.
    Ref<EmployeeModel> person(int quality) {
        const auto& [english, chinese] = names[std::size_t(people_) % std::size(names)];
        const auto employee = make<EmployeeModel>();
        employee->eimgid = people_++ % pictureCount + 1;
        employee->eid = Long(u64(200 + people_));
        employee->ename = server.text(english, chinese);
        employee->enature = quality;
        employee->eincreaseRate = rateAt(quality);
        employee->eskill = startingSkill;
        employee->efire = 500 * quality;
        return employee;
    }

    void enter() {
        people_ = 0;
        staff_.clear();
        // The staff gets ids 201 to 205 and the candidates, of quality 2 to 4, get 206 to 208,
        // since people_ starts from 0 again.
        for (const int quality : {topQuality, 5, 3, 2, 1}) staff_.push_back(person(quality));
        staff_[0]->ecompanyid = staff_[1]->ecompanyid = staffedBranch;
        staff_[1]->eskill = 320;
        renewCandidates(2);
        pushStaff();
    }

    void pushTips() {
        const TipsInfoData tips[] = {
            {4001, server.text("Degree points pay for upgrades.", "熟练度可用于提升资质。")},
            {4002, server.text("New candidates for 5 diamonds.", "花费5钻石刷新应聘者。")},
            {4003, server.text("Better candidates for 10 diamonds.", "花费10钻石挑选更好的应聘者。")},
            {4004, server.text("The best candidates for 15 diamonds.", "花费15钻石探索顶尖人才。")},
            {4005, server.text("Send an employee here.", "派遣员工。")},
            {4006, server.text("Recall this employee.", "召回这名员工。")},
            {7501, server.text("Rename", "修改名字")},
        };
        for (const auto& tip : tips) server.push(gc::GC_UPDATE_TIPS_INFO{tip});
    }

    void pushStaff() {
        server.push(gc::GC_EMPLOYEE_LIST{staff_});
        for (const auto& employee : staff_) pushStars(*employee);
        pushCosts();
    }

    void pushStars(const EmployeeModel& employee) {
        server.push(gc::GC_STAR_LEVEL_MSG{employee.eid, starsAt(employee.enature)});
    }

    void pushCosts() {
        gc::GC_EMPLOY_MODEL_ADD costs;
        // At top quality there is no further upgrade, and -1 is sent in place of a cost.
        for (const auto& employee : staff_)
            costs.upgradeCosts.push_back({employee->eid, employee->enature < topQuality ? upgradeCost(*employee) : -1});
        server.push(costs);
    }

    // Quotes the sums that upgrade takes, so the two must change together. Quality 3 gives quality
    // 4 with 5 stars and rate 20, for 300, or for 20 diamonds and 150.
    void pushTerms(const EmployeeModel& employee) {
        const int next = employee.enature + 1, cost = upgradeCost(employee);
        server.push(gc::GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE{employee.eid, next > topQuality, next, starsAt(next),
                                                             rateAt(next), cost, superPrice, cost / 2});
    }

    void pushCandidates() { server.push(gc::GC_EMPLOYEE_CAN_TRADE{renewalTime, candidates_}); }

    // The qualities rise by one from lowestQuality, which may be at most 5 to stay within
    // topQuality. esite numbers the places from 1, and hire finds a candidate by it.
    void renewCandidates(int lowestQuality) {
        candidates_.clear();
        for (int i = 0; i < candidateCount; ++i) candidates_.emplace_back(person(lowestQuality + i))->esite = i + 1;
    }

    void refresh(Request& request) {
        // The clamp bounds both price and quality: kind 1 costs 5 diamonds for qualities 1 to 3,
        // and kind 3 costs 15 for 5 to 7.
        const int kind = std::clamp(request.read<s32>(), 1, 3);
        server.add(&SamplePlayer::diamonds, -refreshPrice * kind);
        renewCandidates(2 * kind - 1);
        pushCandidates();
    }

    void hire(Request& request) {
        const auto site = request.read<std::string>();
        const auto found =
            std::ranges::find_if(candidates_, [&](const auto& one) { return std::to_string(one->esite) == site; });
        if (found == candidates_.end()) return;
        // The hired one goes into staff_ before the erase, which invalidates found. The others
        // keep their esite, so their places still match the next request.
        const auto employee = staff_.emplace_back(*found);
        candidates_.erase(found);
        server.push(gc::GC_EMPLOYEE{employee});
        pushStars(*employee);
        pushCosts();
        pushCandidates();
    }

    void upgrade(EmployeeModel* employee, bool super) {
        if (employee->enature < topQuality) {
            if (super) server.add(&SamplePlayer::diamonds, -superPrice);
            // The cost depends on the present quality, so it is taken before the next line raises
            // it. With a skill of 320 at quality 5, a plain upgrade costs 500 and stops at 0,
            // while a super one takes 250 and leaves 70.
            employee->eskill = std::max(0, employee->eskill - upgradeCost(*employee) / (super ? 2 : 1));
            employee->eincreaseRate = rateAt(++employee->enature);
            pushStars(*employee);
            server.push(gc::GC_EMPLOYEE{employee});
            pushCosts();
        }
        pushTerms(*employee);
    }

    // Holds its own Ref, as the erase may drop the last other one while the employee is still
    // needed. The erase also precedes restaff, which would otherwise list the employee again.
    void fire(Ref<EmployeeModel> employee) {
        std::erase(staff_, employee);
        employee->ehaddelete = 1;
        server.add(&SamplePlayer::gold, -employee->efire);
        server.push(gc::GC_EMPLOYEE{employee});
        restaff(employee->ecompanyid);
    }

    // The branch left and the branch entered both need a new list; the exchange keeps the old id
    // for the first.
    void moveTo(EmployeeModel* employee, Long branchId) {
        const Long before = std::exchange(employee->ecompanyid, branchId);
        server.push(gc::GC_EMPLOYEE{employee});
        restaff(before);
        restaff(branchId);
    }

    // Builds the list anew from staff_ rather than editing it, so it follows ecompanyid. An id
    // without a branch changes nothing.
    void restaff(Long branchId) {
        const auto company = server.script<CompanyScript>();
        const auto branch = company->branch(branchId);
        if (!branch) return;
        branch->employeeIds.clear();
        for (const auto& employee : staff_) {
            if (employee->ecompanyid == branchId) branch->employeeIds.push_back(employee->eid);
        }
        company->pushBranch(branch);
    }

    std::vector<Ref<EmployeeModel>> staff_, candidates_;
    int people_ = 0;  // made so far
};

const Script::Registration<EmployeeScript> registration;

}  // namespace
