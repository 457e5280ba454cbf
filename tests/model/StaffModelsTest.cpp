/*
 * Checks how the company, employee and secretary locators store, order and announce their records.
 * The tests build records with the small helpers below, hand them to a locator obtained through
 * edit(ModelWriter()), and read back the resulting id order. Where events matter, a Heard must
 * listen before the model changes, and its take() hands over what was heard and starts afresh. One
 * test sorts a bare Roster to count how often a rank is computed.
 */
#include "Heard.h"
#include "model/CompanyModelLocator.h"
#include "model/EmployeeModelLocator.h"
#include "model/ModelWriter.h"
#include "model/Roster.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/data/HeritageData.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/events/EmployeeEvents.h"
#include "shell/events/HudEvents.h"
#include "shell/events/SecretaryEvents.h"

namespace {

Ref<BranchModel> branch(u64 id) {
    auto record = make<BranchModel>();
    record->branchId = Long(id);
    return record;
}

// The skill is fixed at 50, the amount that the upgrade test measures its costs against.
Ref<EmployeeModel> employee(u64 id, int rate, int quality) {
    auto record = make<EmployeeModel>();
    record->eid = Long(id);
    record->eincreaseRate = rate;
    record->enature = quality;
    record->eskill = 50;
    return record;
}

// Hired by default, so that handing a new one to setOneSecretary counts as an addition.
Ref<SecretaryData> secretary(u64 id, int level, int quality = 1) {
    auto record = make<SecretaryData>();
    record->id = Long(id);
    record->level = level;
    record->nature = quality;
    record->isHired = 1;
    return record;
}

}  // namespace

TEST(Company, ABranchIsCountedOnlyOnceAListNamesIt) {
    auto* company = CompanyModelLocator::edit(ModelWriter());
    company->setSubCompanyList({branch(1), branch(2), branch(3)});
    // The second list replaces the first: 2 is gone, and the ids follow the new order, 3 before 1.
    company->setSubCompanyList({branch(3), branch(1)});
    company->setSubCompany(branch(9));
    EXPECT_EQ(company->getSubCompanyIdList(), ids({3, 1}));
    EXPECT_FALSE(company->getSubCompany(Long(2)));
    EXPECT_TRUE(company->getSubCompany(Long(9)));
}

TEST(Employees, TheyAreListedOnceEachByRateThenQuality) {
    GameConfig::platform = "android";
    Heard heard;
    heard.listen(ApplicationCMD::EMPLOYEE_SORT_CHANGED, "sort");
    auto* staff = EmployeeModelLocator::edit(ModelWriter());
    staff->setEmployeeList({employee(2, 10, 1), employee(1, 10, 1), employee(3, 10, 5)});
    staff->addEmployeeModelData(employee(4, 20, 1));
    // Rate 20 puts 4 first. The others tie at 10, so quality 5 lifts 3 above 2 and 1, which tie on
    // both and stay as given.
    EXPECT_EQ(staff->employeeIdList(), ids({4, 3, 2, 1}));
    staff->updateEmployeeModelData(employee(1, 30, 1));
    staff->delEmployeeModelData(Long(99));
    EXPECT_EQ(staff->employeeIdList(), ids({1, 4, 3, 2}));
    EXPECT_THAT(heard.take(), ElementsAre("sort 1 1", "sort 1 0", "sort 0 0", "sort 1 1"));

    // Despite its name this call stores a star level, which outlives the list: the fresh record
    // for 4 set next reads 3 again.
    staff->getEmployeeStarLevel(Long(4), 3);
    staff->setEmployeeList({employee(4, 20, 1)});
    EXPECT_EQ(staff->employeeIdList(), ids({4}));
    EXPECT_EQ(staff->getEmployeeModelByString("4")->starLevel, 3);
    // The whole text must be a number; a leading 4 is not enough.
    EXPECT_FALSE(staff->getEmployeeModelByString("4x"));
}

TEST(Employees, AnUpgradeNeedsAKnownCostThatTheSkillCovers) {
    auto* staff = EmployeeModelLocator::edit(ModelWriter());
    // Against a skill of 50, a cost of 50 is just covered and 51 is not. A cost of -1 marks the
    // full level, and id 4, which has no entry, is neither upgradable nor full.
    staff->setEmployeeAdd({{Long(1), 50}, {Long(2), 51}, {Long(3), -1}});
    for (const u64 id : {1, 2, 3, 4}) {
        EXPECT_EQ(staff->canUpgrade(employee(id, 0, 0)), id == 1) << id;
        EXPECT_EQ(staff->isFullLevel(employee(id, 0, 0)), id == 3) << id;
    }
}

TEST(Secretaries, TheSelectedFormationLeadsTheOrder) {
    auto* model = SecretaryModelLocator::edit(ModelWriter());
    model->setSecretaryList({secretary(1, 5), secretary(2, 30), secretary(3, 10), secretary(4, 10, 3)});
    EXPECT_EQ(model->secretaryIdList(), ids({1, 2, 3, 4}));

    const auto formation = make<DetailArrayData>();
    // The 0 matches no secretary and adds nothing to the order.
    formation->secretaryIdList = ids({3, 0, 4});
    model->setSelectedArray(formation);
    // Members 4 and 3 precede 2 despite its level of 30. Both have level 10, so quality 3 puts 4
    // ahead; outside the formation, level 30 beats 5.
    EXPECT_EQ(model->secretaryIdList(), ids({4, 3, 2, 1}));
    EXPECT_EQ(model->getSecretaryIdListIndex(Long(2)), 2);
    // The argument is a position, not an id: secretary 4 exists, but the positions end at 3.
    EXPECT_FALSE(model->getSecretaryData(4));

    const auto sorted =
        model->sort(std::vector<SecretaryGeneral>{{Long(99)}, {Long(1)}, {Long(3)}}, &SecretaryGeneral::secretaryId);
    // 3 leads as a member of the formation; 99, which the model does not know, goes last.
    EXPECT_EQ(sorted.front().secretaryId, Long(3));
    EXPECT_EQ(sorted.back().secretaryId, Long(99));
}

TEST(Secretaries, ASortRanksEachOnceAndKeepsTheOrderOfEquals) {
    // A rank searches the formation's members, which the server may make as long as the list: found at each
    // comparison, a thousand secretaries cost some twenty thousand searches.
    Roster<Long, SecretaryData> roster;
    for (u64 id = 0; id < 1000; ++id) roster.put(Long(id), secretary(id, int(id % 3)));
    int ranked = 0;
    roster.sortDescending([&](const SecretaryData& one) {
        ++ranked;
        return one.level;
    });
    EXPECT_EQ(ranked, 1000);
    // The level is the id modulo 3, so 2, 5, 8 and so on share the top level in their first order,
    // and 999 ends the group of level 0.
    EXPECT_EQ(roster.ids().front(), Long(2));
    EXPECT_EQ(roster.ids()[1], Long(5));
    EXPECT_EQ(roster.ids().back(), Long(999));
}

TEST(Secretaries, OnlyAnUpdateThatNeitherHiresNorDismissesRaisesEvents) {
    using Change = SecretaryModelLocator::Change;
    Heard heard;
    heard.listen(ApplicationCMD::SECRETARY_SORT_CHANGED, "sort");
    heard.listen(ApplicationCMD::MAIN_UI_SECRETARY_BODY_CHANGE, "chief");
    auto* model = SecretaryModelLocator::edit(ModelWriter());
    const auto chief = secretary(7, 1);
    chief->isFirst = 1;
    chief->secretaryPhotoId = 105;

    EXPECT_EQ(model->setOneSecretary(chief), Change::Added);
    EXPECT_THAT(heard.take(), IsEmpty());
    EXPECT_EQ(model->setOneSecretary(chief), Change::Neither);
    EXPECT_THAT(heard.take(), ElementsAre("chief 105 7", "sort"));
    chief->isHired = 0;
    EXPECT_EQ(model->setOneSecretary(chief), Change::Removed);
    EXPECT_EQ(model->setOneSecretary(chief), Change::Neither);
    // The chief is no longer held, so even with isFirst still set the last call raises the sort
    // event alone.
    EXPECT_THAT(heard.take(), ElementsAre("sort"));
    EXPECT_EQ(model->secretaryNumber(), 0);
}
