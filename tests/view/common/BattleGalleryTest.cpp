/*
 * Plays a sample battle with real pictures and catches it in gallery shots, two for each of five
 * blows, on phone and tablet and in two languages. The report is parsed first, because the lists
 * of pictures to load are taken from it. Background, field and overlay are then stacked in that
 * order, the cars drive in, and the fight starts. From there the test follows the fight by
 * watching poses, energy and life, and takes its shots at short delays after the changes.
 */
#include "PieceBench.h"
#include "app/GameHelper.h"
#include "model/ModelWriter.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleReportCenter.h"
#include "platform/Platform.h"
#include "platform/io/Files.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/UnitManager.h"
#include "resource/figures/RolePngResource.h"
#include "resource/figures/SkillEffectPngResource.h"
#include "resource/tables/RoleData.h"
#include "shell/Tree.h"
#include "standin/scripts/BattleReports.h"
#include "view/common/battle/BattleArmy.h"
#include "view/common/battle/BattleField.h"
#include "view/common/battle/BattleUI.h"
#include "view/common/battle/Role.h"

namespace {

/// The sample battle on both trees, with the pictures that a loading screen would fetch, caught in mid-fight.
struct BattleGallery : PieceBench, testing::WithParamInterface<std::tuple<std::string, std::string>> {
    BattleGallery() {
        const auto& [platform, language] = GetParam();
        start(platform, platform == "android" ? Size{640, 960} : Size{1024, 768});
        LocalManager::chooseLanguage(language);
        UnitManager::getInstance()->shownScene = {this, [] { return UnitManager::Scene::Figures; }};
        GameHelper::getInstance()->figuresDue.connect(UnitManager::getInstance(), &UnitManager::update);
    }

    // Prefers the tablet's own version of a picture where there is one; otherwise a tablet shares
    // the phone's.
    std::optional<ByteArray> file(const std::string& path) const {
        const std::string tablet = "tablet/" + path;
        return resources.exists(tablet) && !GameConfig::isPhone() ? resources.read(tablet) : resources.read(path);
    }

    void load() {
        const auto* center = BattleReportCenter::getInstance();
        for (const auto& [ids, side] :
             {std::pair(center->getAttackArmySolderIdList(), 0), std::pair(center->getDefenceArmySolderIdList(), 1)}) {
            for (const std::string& id : ids) {
                for (const int action : {ActionType::STAND, ActionType::ATTACK}) {
                    // For example, photo 101 on side 0 attacking gives "101" + "0" + "1" =
                    // "10101".
                    const std::string sheet = id + std::to_string(side) + std::to_string(action);
                    RolePngResource::parsePngData(*file("battle/role/" + sheet + ".png"), sheet);
                }
            }
        }
        auto skills = center->getUsedSkillEffectIDList();
        skills.push_back(2);  // the attack
        for (const int id : skills)
            SkillEffectPngResource::parsePngData(*file("battle/effect/" + std::to_string(id) + ".png"),
                                                 std::to_string(id));
        for (const int kind : center->getUsedBuffIDList())
            SkillEffectPngResource::parsePngData(*file("battle/buff/" + std::to_string(kind) + ".png"),
                                                 "Buff" + std::to_string(kind));
        for (const std::string& id : center->getRideResList())
            SkillEffectPngResource::setRideChar(Image::decode(file("ride/" + id + ".png")->bytes()), id);
        for (const std::string& name : center->getRideEffectList())
            CommonEffectPngResource::parsePngData(*file("commonEffect/" + name + ".png"), name);
        background = Image::decode(file("battle/background/1.jpg")->bytes());
        driver.wait(300ms);
    }

    // The moment "crit-1" on the phone in English becomes "battle-crit-1-android-en".
    std::string shot(const std::string& moment) const {
        const auto& [platform, language] = GetParam();
        return fmt::format("battle-{}-{}-{}", moment, platform, language == "EN" ? "en" : "cn");
    }

    Folder resources{Platform::programFolder() + "/resources"};
    Ref<Image> background;
};

TEST_P(BattleGallery, WhoStrikesWhom) {
    const bool chinese = std::get<1>(GetParam()) == "CN";
    ASSERT_TRUE(BattleReportCenter::edit(ModelWriter())->parseReport(BattleReports::single({.chinese = chinese}), 0));
    load();
    const auto* center = BattleReportCenter::getInstance();
    scene->add(make<Bitmap>(background));
    const auto field = scene->add(make<BattleField>());
    Ref<BattleUIBase> overlay;
    if (GameConfig::isPhone()) {
        overlay = scene->add(make<BattleUI>());
    } else {
        overlay = scene->add(make<WebBattleUI>(), {12, 0});
    }
    overlay->updateData(center->attackArmyVO().name, center->defenceArmyVO().name, center->attackArmyVO().xianGong,
                        center->defenceArmyVO().xianGong);
    field->setFightArmy();
    field->startRideMove();
    driver.wait(700ms);
    field->stopRideMove();
    const auto& report = center->report();
    field->start(std::shared_ptr<const BattleRounds>(report, &report->records_Report));

    // Each blow is caught twice: as it is struck, and as it lands. The car's first, then a critical hit, a skill
    // that one target dodges, a counter-attack and a parry.
    struct Blow {
        const char* name;
        Role* striker;  // none for a car
        Role* target;
        int lifeBelow;
    };
    BattleArmy* ours = field->attackArmy();
    BattleArmy* theirs = field->defenceArmy();
    const Blow blows[] = {{"car", nullptr, theirs->getForce(0), 1150},
                          {"crit", ours->getForce(0), theirs->getForce(0), 1030},
                          {"skill", theirs->getForce(1), ours->getForce(4), 1100},
                          {"counter", ours->getForce(4), theirs->getForce(3), 950},
                          {"parry", theirs->getForce(0), ours->getForce(0), 1200}};
    const auto await = [&](const std::function<bool()>& done) {
        // Gives up after 20 s of waiting, so a blow that does not come fails its check and the
        // remaining ones still get their shots.
        for (int waited = 0; !done() && waited < 20000; waited += 10) driver.wait(10ms);
        return done();
    };
    for (const Blow& blow : blows) {
        // A car has no attacking pose: it is caught as its targets are reached, while its skill's name shows.
        EXPECT_TRUE(await([&] {
            // Energy above 0 marks the car's hit, which works because this blow is the first to
            // reach that target.
            return blow.striker ? blow.striker->action() == ActionType::ATTACK : blow.target->energy() > 0;
        })) << blow.name;
        // An attacker gets 250 ms to get into its pose; after the car's hit 100 ms are enough, and
        // the shot must come before the loss of life is awaited.
        driver.wait(blow.striker ? 250ms : 100ms);
        galleryShot(shot(std::string(blow.name) + "-1"));
        EXPECT_TRUE(await([&] { return blow.target->amount() < blow.lifeBelow; })) << blow.name;
        // Lets the number rise a little before texts are checked and the second shot is taken.
        driver.wait(150ms);
        EXPECT_THAT(driver.clippedTexts(), testing::IsEmpty());
        galleryShot(shot(std::string(blow.name) + "-2"));
    }
}

// Two platforms by two languages make four runs, and with ten shots a run the names stay distinct
// because they carry both parameters.
INSTANTIATE_TEST_SUITE_P(, BattleGallery,
                         testing::Combine(testing::Values("android", "ipad"), testing::Values("EN", "CN")));

}  // namespace
