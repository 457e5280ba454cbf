/*
 * Answers the requests about the player's company: collecting its revenue, and raising and
 * expanding its branches. Arrival builds the company and the branches, and has to come before the
 * requests that use them. Figures flow upwards: reckon derives a branch's income from its level,
 * grade and staff, and pushCompany adds the branches up into the company's income, from which
 * collections are paid. A change to a branch therefore ends in pushBranch, which does both steps
 * and tells the client.
 */
#include "standin/scripts/CompanyScript.h"

#include <algorithm>

#include "shell/CDManager.h"
#include "standin/StandInServer.h"
#include "standin/scripts/CoolDownScript.h"

namespace {

constexpr int speedPrice = 10, collectionTime = 90000, upgradeTime = 90000, largestScale = 5, topLevel = 60;
constexpr int collectionsBetweenEmergencies = 3;

int upgradePrice(const BranchModel& branch) { return 400 * branch.level; }
int basicRevenue(int level, int grade) { return 30 * level * grade; }
// One seat for each grade up to the third; grades 4 and 5 keep three.
int seats(int grade) { return std::min(3, grade); }

// Works out what follows from level, qualify and employeeIds, so it has to run after a change to
// them. Level 24 at grade 3 without staff gives a base of 30 * 24 * 3 = 2160 and an income of 2160
// * 105 / 100 = 2268; with two employees the income is 2160 * 125 / 100 = 2700.
void reckon(BranchModel& branch) {
    branch.isBest = branch.level >= topLevel;
    branch.maxEmployee = seats(branch.qualify);
    branch.baseIncome = basicRevenue(branch.level, branch.qualify);
    branch.additions = {10 * int(branch.employeeIds.size()), 0, 0, 5};
    // The 105 already contains the fixed 5 from the end of additions; the staff's share is read
    // from its first entry, which must be filled by now. Multiplying before dividing keeps the
    // percentage from being cut to a whole factor.
    branch.income = branch.baseIncome * (105 + branch.additions[0]) / 100;
}

const Script::Registration<CompanyScript> registration;

}  // namespace

void CompanyScript::build() {
    server.onEnter(Arrival::Holdings, {this, &CompanyScript::enter});
    server.on(MessageType::CG_COMPANY_INFO, {this, &CompanyScript::pushCompany});
    server.on(MessageType::CG_COMPANY_CAN_UPGRADE, [this] {
        server.push(gc::GC_COMPANY_CAN_UPGRADE{0, company->level + 1, 1, company->income * 9 / 10, 1,
                                               server.text("Old Town", "老城区"), company->employeeNumMax + 1,
                                               company->secretaryNumMax, company->branchNumMax + 1, 101});
    });
    server.on(MessageType::CG_COMPANY_UPGRADE, [this] {
        // The company's level is a copy of the player's, taken in pushCompany, so the player's is
        // raised first.
        server.add(&SamplePlayer::level, 1);
        pushCompany();
        server.push(gc::GC_COMPANY_UPGRADE{});
    });
    answerCollections();
    answerBranches();
}

void CompanyScript::enter() {
    // Each arrival starts over with a fresh company and the eight sample branches. The numbers of
    // collections left are not reset here.
    company = make<CompanyModel>();
    company->companyId = Long(1);
    company->name = server.text("Sunrise Trading", "朝阳商贸");
    company->isCanUpgrade = 1;
    company->employeeNumMax = 12;
    company->secretaryNumMax = 5;
    company->branchNumMax = 9;
    branches.clear();
    for (const auto& [level, grade] : {std::pair(24, 3), {18, 2}, {30, 4}, {9, 1}, {15, 2}, {27, 3}, {4, 1}, {12, 2}}) {
        const auto branch = branches.emplace_back(make<BranchModel>());
        // The size already includes the new branch, so positions run from 1 to 8 and ids from 101
        // to 108.
        branch->position = int(branches.size());
        branch->branchId = Long(100 + branches.size());
        branch->level = level;
        branch->qualify = grade;
        branch->qualifyName = scaleName(grade);
        reckon(*branch);
    }
    // Needs the branches complete and reckoned, since it sums their incomes.
    pushCompany();
    server.push(gc::GC_BRANCH_INFO_LIST{branches});
    server.push(gc::GC_WITHDRAW_INFO{collections});
}

void CompanyScript::answerCollections() {
    // The handlers below copy this lambda with [=]. They run after answerCollections has returned,
    // when a reference to the local would dangle.
    const auto offerBulk = [this](int count) {
        server.push(
            gc::GC_WITHDRAW_ONEKEY_SPECIAL{count * speedPrice, count * company->income, speedCollections_, count});
    };
    server.on(MessageType::CG_WITHDRAW, {this, &CompanyScript::collect});
    server.on(MessageType::CG_WITHDRAW_SELECTED, [this](Request& request) {
        const auto [eventId, answer] = request.read<s32, s32>();
        // An answer of 1 pays 500 honor, and any other pays 500 gold.
        server.add(answer == 1 ? &SamplePlayer::honor : &SamplePlayer::gold, 500);
    });
    server.on(MessageType::CG_WITHDRAW_SPECIAL_PNAL, [this] {
        server.push(gc::GC_WITHDRAW_SPECIAL{speedPrice, company->income, 1});
    });
    server.on(MessageType::CG_WITHDRAW_SPECIAL, [this] { collectAtSpeed(1); });
    server.on(MessageType::CG_WITHDRAW_SPECIAL_ONEKEY,
              [this](Request& request) { collectAtSpeed(request.read<s32>()); });
    server.on(MessageType::CG_WITHDRAW_SPECIAL_ONEKEY_PNAL, [=] { offerBulk(5); });
    server.on(MessageType::CG_WITHDRAW_SPECIAL_CALCULATE, [=](Request& request) { offerBulk(request.read<s32>()); });
}

void CompanyScript::collect() {
    if (collections.withdrawNum <= 0) return;
    --collections.withdrawNum;
    server.add(&SamplePlayer::gold, company->income);
    server.push(gc::GC_WITHDRAW_INFO{collections});
    server.script<CoolDownScript>()->start(CDType::COMPANY_TAKE_GOLD, collectionTime);
    // Goes by the collections left, not by those made: counting down from 7, the event comes at 6,
    // 3 and 0.
    if (collections.withdrawNum % collectionsBetweenEmergencies != 0) return;
    server.push(gc::GC_WITHDRAW_EVENT_INFO{
        {7, "",
         server.text("A loyal customer has received the wrong order, and a reporter is on the line. What do you do?",
                     "一位老顾客收到了错误的订单，记者正好打来电话。你打算怎么办？"),
         server.text("Apologise in person", "亲自登门道歉"),
         server.text("Turn it into a promotion", "顺势推出促销活动")}});
}

void CompanyScript::collectAtSpeed(int count) {
    speedCollections_ = std::max(0, speedCollections_ - count);
    // Each collection at speed costs 10 diamonds and pays one full income, so five cost 50.
    // Neither the cool-down nor the ordinary collections are touched.
    server.add(&SamplePlayer::diamonds, -count * speedPrice);
    server.add(&SamplePlayer::gold, count * company->income);
    server.push(gc::GC_WITHDRAW_NUM{speedCollections_});
    if (speedCollections_ == 0) server.push(gc::GC_WITHDRAW_SPECIAL_PNAL_CLOSE{});
}

void CompanyScript::answerBranches() {
    // Wraps an answer in the lookup that the requests on one branch share: the id is read first,
    // and an unknown one gets no reply. named holds its Ref while the answer works on the bare
    // pointer.
    const auto onBranch = [this](int id, auto answer) {
        server.on(id, [this, answer](Request& request) {
            if (const auto named = branch(request.read<Long>())) answer(named.get());
        });
    };
    server.on(MessageType::CG_BRANCH_INFO_LIST, [this] { server.push(gc::GC_BRANCH_INFO_LIST{branches}); });
    onBranch(MessageType::CG_BRANCH_INFO, [this](BranchModel* branch) { pushBranch(branch); });
    onBranch(MessageType::CG_BRANCH_CAN_UPGRADE, [this](BranchModel* branch) {
        server.push(gc::GC_BRANCH_CAN_UPGRADE{branch->isBest, branch->level + 1,
                                              basicRevenue(branch->level + 1, branch->qualify), upgradePrice(*branch),
                                              upgradeTime});
    });
    onBranch(MessageType::CG_BRANCH_UPGRADE, [this](BranchModel* branch) {
        // A single level starts the cool-down; the request for five levels does not.
        server.script<CoolDownScript>()->start(CDType::SUBCOMPANY_UPDATE, upgradeTime);
        raise(branch, 1);
    });
    onBranch(MessageType::CG_BRANCH_UPGRADE_ONE_KEY_INFO, [this](BranchModel* branch) {
        server.push(gc::GC_BRANCH_UPGRADE_ONE_KEY_INFO{branch->level + 5, 0, 25, 5 * upgradePrice(*branch)});
    });
    onBranch(MessageType::CG_BRANCH_UPGRADE_ONE_KEY, [this](BranchModel* branch) { raise(branch, 5); });
    onBranch(MessageType::CG_BRANCH_EXPANSION_PNAL, [this](BranchModel* branch) { offerExpansion(*branch); });
    onBranch(MessageType::CG_BRANCH_EXPANSION, [this](BranchModel* branch) {
        branch->qualifyName = scaleName(++branch->qualify);
        pushBranch(branch);
    });
}

void CompanyScript::raise(BranchModel* branch, int levels) {
    // The price is taken at the level before the raise and then multiplied, as in the offer for
    // five levels: from level 24 they cost 5 * 400 * 24 = 48000. Raising the level first would
    // charge more than was shown.
    server.add(&SamplePlayer::gold, -levels * upgradePrice(*branch));
    branch->level += levels;
    // The map counts a level by itself at the news, so the record comes after it.
    server.push(gc::GC_BRANCH_UPGRADE{branch->branchId});
    pushBranch(branch);
}

void CompanyScript::offerExpansion(const BranchModel& branch) {
    const int grade = branch.qualify;
    // Describes the branch at a given grade but at its present level, so that the two entries
    // compare the grades alone. At level 18, going from grade 2 to 3 takes the basic revenue from
    // 1080 to 1620 and the seats from 2 to 3.
    const auto scale = [&](int of) {
        return ExpansionBranchModel{scaleName(of), of, basicRevenue(branch.level, of), seats(of)};
    };
    server.push(gc::GC_BRANCH_EXPANSION_PNAL{branch.branchId,
                                             508,
                                             server.text("Building permit", "扩建许可"),
                                             6,
                                             grade + 1,
                                             scaleName(grade),
                                             grade,
                                             scaleName(grade + 1),
                                             grade + 1,
                                             branch.level,
                                             8 * grade,
                                             {scale(grade), scale(grade + 1)}});
}

// Returns null when no branch has the id; onBranch relies on this to drop the request.
Ref<BranchModel> CompanyScript::branch(Long id) const {
    const auto found = std::ranges::find_if(branches, [&](const auto& one) { return one->branchId == id; });
    return found == branches.end() ? nullptr : *found;
}

void CompanyScript::pushBranch(BranchModel* branch) {
    // Callers change level or qualify at most, so the derived figures are renewed before they are
    // sent. pushCompany comes last because it sums the new income.
    reckon(*branch);
    server.push(gc::GC_BRANCH_INFO{branch});
    server.push(gc::GC_BRANCH_CAN_EXPANSION{branch->qualify < largestScale, branch->qualify, branch->qualifyName});
    pushCompany();
}

void CompanyScript::pushCompany() {
    company->level = server.player.level;
    // The sum starts from 0 on each call, so repeated calls do not add up. It uses the incomes as
    // reckon last left them.
    company->income = 0;
    for (const auto& branch : branches) company->income += branch->income;
    server.push(gc::GC_COMPANY_INFO{company});
}

std::string CompanyScript::scaleName(int grade) const {
    constexpr std::pair<const char*, const char*> names[] = {{"Kiosk", "小卖部"},
                                                             {"Corner Shop", "便利店"},
                                                             {"Supermarket", "超市"},
                                                             {"Department Store", "百货公司"},
                                                             {"Shopping Mall", "购物中心"}};
    // The clamp keeps the index inside the list: 0 gives Kiosk and 6 gives Shopping Mall.
    // largestScale has to equal the number of names.
    const auto& [english, chinese] = names[std::clamp(grade, 1, largestScale) - 1];
    return server.text(english, chinese);
}
