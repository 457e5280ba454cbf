// The builders of `TipsContent` for everything but items.

#include "components/Pick.h"
#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "model/EmployeeModelLocator.h"
#include "model/PlayerDataLocator.h"
#include "model/SecretaryModelLocator.h"
#include "model/ShangHunModelLocator.h"
#include "model/battle/BattleReport.h"
#include "net/message/data/HudData.h"
#include "net/message/data/HumanInfoData.h"
#include "net/message/data/MissionEnemyData.h"
#include "net/message/s2c/EscortGCMessage.h"
#include "net/message/s2c/MycarGCMessage.h"
#include "platform/Utf.h"
#include "platform/text/Markup.h"
#include "shell/GameConfig.h"
#include "utils/Joins.h"
#include "utils/TimeString.h"
#include "view/common/tips/TipsMarkup.h"

namespace TipsContent {
namespace {

using namespace TipsMarkup;

constexpr int plainCarLook = 1;  // the look that the car's stage gives it

// look() hands out one of the tables below. The iPad's is copied from the web's, so a value
// changed there changes the iPad too, except for the two widths it replaces.
struct Look {
    int formationTitleSize;
    int carDividerDashes;
    int stageTipWidth, convoyTipWidth;
    int carLevelTipWidth, carLookTipWidth;  // of a plain look's level line, and of any other look
};
constexpr Look phoneLook{.formationTitleSize = 24,
                         .carDividerDashes = 13,
                         .stageTipWidth = 250,
                         .convoyTipWidth = 150,
                         .carLevelTipWidth = 100,
                         .carLookTipWidth = 180};
constexpr Look webLook{.formationTitleSize = 16,
                       .carDividerDashes = 12,
                       .stageTipWidth = 250,
                       .convoyTipWidth = 150,
                       .carLevelTipWidth = 90,
                       .carLookTipWidth = 160};
/// The iPad draws the web's tips of a stage and of a convoy in widths of their own.
constexpr Look withTipWidths(Look look, int stage, int convoy) {
    // `look` came in by value, so only the copy changes and the web's table keeps its widths.
    look.stageTipWidth = stage;
    look.convoyTipWidth = convoy;
    return look;
}
// A stage tip is narrower here than elsewhere, 230 against 250, and a convoy tip wider, 200
// against 150; the title size of 16 and the 12 dashes stay the web's.
constexpr Look ipadLook = withTipWidths(webLook, 230, 200);

const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

/// A label of the text table and its value.
std::string row(int labelId, std::string_view value, std::string_view color = white) {
    // Only the value is wrapped in a run; the label goes in as the text table has it. No break is
    // added either, so rows written one after the other are parted only by what their labels
    // contain.
    return tr(labelId) + run(color, value);
}

// The name is escaped because it lands inside mark-up, where a character such as < would otherwise
// open a tag. The fallback is a text of the table and goes in as it is.
std::string nameOrNone(const std::string& name) { return name.empty() ? tr(336) : escapeMarkup(name); }  // None

std::string stageAndStars(int stage, int stars) {
    return Joins::levelAndStars(tr(10192), std::to_string(stage), std::to_string(stars), tr(10193));  // Lv, Star
}
std::string carDivider() { return dashes(look().carDividerDashes) + br; }

// The unit follows the value but not the bonus: value 120, bonus 15 and unit % give "120% （+15）".
// A bonus of zero or less leaves the brackets out.
std::string carPropertyLine(int key, int value, int bonus, std::string_view unit) {
    const std::string added = bonus > 0 ? cat(" （+", bonus, "）") : "";
    return cat(Joins::captioned(attr(key), cat(value, unit)), added, br);
}

/// Of each value, the last one that is present; an empty name and a stage or star of 0 count as missing.
BattleRideRecord wholeCar(const std::vector<BattleRideRecord>& parts) {
    // Each value is merged by itself, so the name may come from one record and the skill from
    // another. Stages of 3, missing and 0 in three parts give 3, since the later two do not count.
    BattleRideRecord car;
    for (const BattleRideRecord& part : parts) {
        if (part.name && !part.name->empty()) car.name = part.name;
        if (part.stage.value_or(0) != 0) car.stage = part.stage;
        if (part.star.value_or(0) != 0) car.star = part.star;
        // From here on a value is replaced whole, never joined: a later list of properties that is
        // present but empty displaces a filled one.
        if (part.properties) car.properties = part.properties;
        if (part.modification) car.modification = part.modification;
        if (part.skill) car.skill = part.skill;
    }
    return car;
}

/// Two entries a line.
std::string carSkillLines(const BattleRideRecord::Skill& skill) {
    std::string text = Joins::caption(skill.name) + br;
    int written = 0;
    // The counter goes up before it is tested, so the break follows the second, fourth and sixth
    // entry. Three entries end without a break after the last.
    for (const auto& entry : skill.entries)
        text += run(entry.quality, cat(entry.name, " Lv", entry.level)) + "  " + (++written % 2 == 0 ? br : "");
    return text;
}

std::string wornSoulBlock(const CommonItem& soul) {
    std::string text = br + run(soul.rarity, cat(soul.name, " LV", soul.enhanceLevel)) + " " + br;
    // The amount is text that begins with its sign. Taking it from the second character turns
    // "+35" into "35", as the label in front already says that the value increases.
    for (const auto& [key, signedAmount] : soul.baseAttrs)
        text += run(white, cat(tr(20013), attr(key), Utf::substr(signedAmount, 1), "  ")) + br;  // Increase
    return text;
}

}  // namespace

std::string getBuzhenSecretaryHtmlString(const SecretaryData* secretary) {
    if (!secretary) return "";
    // Each line begins with its break instead of ending with one, so the block can follow the
    // title directly and leaves no empty line at its end.
    std::string lines = cat(br, "Lv.", secretary->level);
    lines += cat(br, Joins::words(tr(127), secretary->skillName));                         // Skill:
    // Widening the first operand makes the whole sum 64 bits wide, so two large values cannot
    // overflow an int. The two sums below do the same.
    lines += cat(br, tr(307), s64(secretary->negotiation) + secretary->negotiationAdded);  // Sin:
    lines += cat(br, tr(23), s64(secretary->refute) + secretary->refuteAdded);             // Arg:
    lines += cat(br, tr(358), s64(secretary->confidence) + secretary->confidenceAdded);    // Con:
    return title(secretary->nature, escapeMarkup(secretary->name)) + run("#FFFF99", lines);
}

std::string getZhenXingHtmlString(const SimpleArrayData& formation) {
    std::string text = run(white, cat(formation.arrayName, " Lv.", formation.arrayLevel), look().formationTitleSize);
    // At the highest level only the second description is dropped; the requirements below are
    // written either way.
    text += run(blue, br + formation.arrayDesc + (formation.isMax ? "" : br + formation.arrayDesc2) + gap);
    // Upg.Req: Company Lv., Practice
    return text + run(white, cat(tr(443), formation.requireCompanyLevel, gap, tr(388), " ", formation.requireExp));
}

std::string getSmallMessageHtmlString(const NoticeTipsInfoData* notice) {
    return notice ? run(white, notice->content) : "";
}

std::string getHuHangPlayerInfo(const gc::GC_SHOW_ESCORTOR_DETAIL_INFO& convoy) {
    const std::string loot = cat(convoy.gold, tr(148), " ", convoy.reputation, tr(283));  // Gold, Repu.
    std::string text = run(yellow, cat(escapeMarkup(convoy.ownerName), "    Lv.", convoy.ownerLevel));
    text += row(423, nameOrNone(convoy.chamberName));                             // Chamber:
    text += row(424, convoy.messengerName);                                       // Craft:
    text += row(425, cat(convoy.interceptCount, "/", convoy.maxInterceptCount));  // Intercepted Times:
    // The remaining time is in milliseconds and the formatter takes seconds, so 90000 is passed on
    // as 90.
    text += row(426, TimeString::getTimeFormat(convoy.remainTime / 1000));        // Time left:
    text += row(427, nameOrNone(convoy.guardName), yellow);                       // Convoyed:
    text += row(428, loot, "#00CC00");                                            // Intercepted:
    return text + br + run(grey, tr(429));  // The lower lv of the target, the less to earn from interception
}

std::string getHuHangJiXingString(const EscortMessengerInfoData& craft) {
    // Convoy Rw:, Gold, Repu.
    return title(white, craft.name) + tr(430) + row(431, cat(craft.moneyBonus)) + row(432, cat(craft.reputationBonus));
}

std::string getCompanyInfo() {
    const Ref<const HumanInfoData> player = PlayerDataLocator::getInstance()->humanInfo;
    const Ref<const CompanyModel> company = CompanyModelLocator::getInstance()->getCompanyModel();
    if (!player || !company) return "";
    // The current numbers come from the models, the limits in the rows below from the company's
    // record; a figure such as 7/10 therefore joins two sources.
    const auto employees = EmployeeModelLocator::getInstance()->employeeIdList().size();
    const int branches = CompanyModelLocator::getInstance()->getSumCompanyNumber();
    const int secretaries = SecretaryModelLocator::getInstance()->secretaryNumber();

    std::string text = title(white, escapeMarkup(player->name.get()));
    text += row(441, cat("Lv.", company->level), green);                // Company Lv
    text += row(434, cat(employees, "/", company->employeeNumMax));     // Employee
    text += row(435, cat(branches, "/", company->branchNumMax));        // Branch
    text += row(436, cat(secretaries, "/", company->secretaryNumMax));  // Secretary
    text += row(432, cat(player->honor.get()));                         // Repu.
    text += row(437, cat(player->exp.get()));                           // Practice
    // This last figure has no entry in the text table here; its label comes from StringUtil, and
    // the space and break are written by hand.
    return text + br + StringUtil::getFirstStrikeLabel() + " " + run(white, cat(player->xianGong.get()));
}

std::string getGuanQiaInfo(const MissionEnemyInfoData& stage, const std::vector<DropItemInfo>& drops) {
    std::string text = title(white, stage.enemyName) + br + run("#ff0000", cat(tr(317), stage.costPower));  // Strength:
    text += tr(438);                                                                                        // Stage Rw:
    if (!drops.empty()) text += tr(440);  // Possible Drops
    // The loop must take references: the last drop is recognised by its address, which a copy
    // would never match. Comparing addresses also keeps an equal drop earlier in the list from
    // passing for the last. Three drops read "A、B、C" and then a break.
    for (const DropItemInfo& drop : drops)
        text += run(drop.dropItemRarity, drop.dropItemName + (&drop == &drops.back() ? br : "、"));
    return text + tr(388) + " " + run(green, cat(stage.exp)) + row(431, cat(stage.money), green);  // Practice, Gold
}

MoraleTip getSecPoliTipsInfo(Long secretaryId) {
    // Tested before it is read below: a secretary without a morale value gets the label alone.
    const auto morale = SecretaryModelLocator::getInstance()->getSecretaryPoLi(secretaryId);
    std::string souls;
    if (const WornSet* worn = ShangHunModelLocator::getInstance()->getShanghunArrBySecID(secretaryId)) {
        // A slot without a soul is null and adds nothing.
        for (const CommonItem* soul : worn->slots) souls += soul ? wornSoulBlock(*soul) : "";
    }
    // The flag follows from the text, so a worn set with nothing but empty slots counts like no
    // set at all. MoraleTip::width then gives 0, which TipsPanel takes as a request to measure the
    // text.
    return {run(white, tr("po_li") + (morale ? cat(*morale) : "")) + br + souls, souls.empty()};  // Morale
}

std::string getRideSkillTip(const gc::GC_CAR_SKILL_TIPS& skill) {
    std::string text = run(skill.rarity, skill.name) + br;
    text += run(blue, cat(tr(20013), skill.increase)) + br + skill.description;                       // Increase
    // At level 0 the block of the current level is left out, and the next-level line follows the
    // description directly.
    if (skill.level > 0) text += br + run(blue, cat(tr(20014), skill.level)) + br + skill.levelText;  // Current Lv:
    return text + br + run(blue, tr(20015));                                                          // Next Lv:
}

std::string getBattleRideTip(const std::vector<BattleRideRecord>& parts, bool withStage) {
    const BattleRideRecord car = wholeCar(parts);
    // wholeCar leaves a stage or star unset when no part had one, and both are then shown as 0.
    const std::string stage = withStage ? " " + stageAndStars(car.stage.value_or(0), car.star.value_or(0)) : "";
    std::string text = tint(blue, car.name.value_or("") + stage) + br;
    if (car.properties) {
        // unitOf adds the percent sign for the one attribute that is a percentage and nothing for
        // the others.
        for (const auto& [key, value, bonus] : *car.properties) text += carPropertyLine(key, value, bonus, unitOf(key));
    }
    // A modification of level 0 counts as none, and so does a skill without entries; neither gets
    // a divider.
    const bool modified = car.modification && car.modification->level > 0;
    const bool skilled = car.skill && !car.skill->entries.empty();
    if (modified)
        text += cat(carDivider(), Joins::captioned(car.modification->name, cat("Lv", car.modification->level)), br);
    // This divider closes the modification and opens the skills. With both there are two dividers,
    // one before and one after the modification; with skills alone there is just this one, and
    // with neither there is none.
    if (modified || skilled) text += carDivider();
    return skilled ? text + carSkillLines(*car.skill) : text;
}

int guanQiaTipsWidth() { return look().stageTipWidth; }

int escortTipsWidth() { return look().convoyTipWidth; }

CarLookTip getRideClothtTip(const gc::GC_CAR_SHELL_TIPS& shell) {
    // A plain look needs only its level and stars: name, properties and remaining time are not
    // read, and the narrower width goes with the short line.
    if (shell.carType == plainCarLook)
        return {stageAndStars(shell.level, shell.stars), shell.carType, look().carLevelTipWidth};
    std::string text = tint(blue, shell.name) + br;
    for (const CarPropertyInfo& property : shell.attributes)
        text += carPropertyLine(property.key, property.value, property.valueAdd, "");
    // Zero or less leaves the time line out.
    if (shell.secondsLeft > 0) text += tint(red, TimeString::getDayTimeString(shell.secondsLeft)) + br;
    return {text, shell.carType, look().carLookTipWidth};
}

}  // namespace TipsContent
