/*
 * Reads the JSON text of a battle into report objects, for a single battle and for a group battle.
 * Both readers parse the text under limits of size and depth, then walk nested arrays by position
 * and objects by decimal keys, and share the helpers for sides, rounds and results. Required parts
 * with a wrong shape throw, while optional trailing parts may be absent or null. A report is
 * returned only when all of it has been read, so a caller never gets half of one. Its values are
 * copies, independent of the parsed JSON.
 */
#include "model/battle/BattleReport.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "model/battle/BattleKeys.h"
#include "shell/LogManager.h"

namespace {

using Json = nlohmann::json;
namespace Keys = BattleArmyKeyDefine;
namespace Result = BattleResultKeyDefine;

// Being noreturn, it lets the switches in number and text end in a default that returns no value.
[[noreturn]] void malformed(std::string_view what) { throw BattleReportError(fmt::format("malformed {}", what)); }

Json parse(std::string_view text) {
    // Checked before parsing, so an oversized text costs no parsing work. A text of exactly the
    // limit passes.
    if (text.size() > BattleReportLimits::largestText)
        throw BattleReportError(fmt::format("{} bytes are more than a report may have", text.size()));
    // The parser calls this at each event. The outermost array starts at depth 0, so a limit of n
    // admits n nested levels. Only starts are tested, as they alone open a level.
    const auto depthCheck = [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= BattleReportLimits::deepest)
            throw BattleReportError("nested too deep");
        // True keeps the value; false would make the parser drop it from the result.
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), depthCheck);
    } catch (const Json::exception& error) {
        // Turns the library's exceptions into the error type that the checks here throw, so that a
        // caller handles syntax errors and wrong shapes alike.
        throw BattleReportError(error.what());
    }
}

// Returns its argument, so a check can stand right inside a range-for. The reference points into
// the parsed document and lasts only as long as that does.
const Json& arrayOf(const Json& value, std::string_view what) {
    if (!value.is_array()) malformed(what);
    return value;
}

const Json& objectOf(const Json& value, std::string_view what) {
    if (!value.is_object()) malformed(what);
    return value;
}

/// The element, or null past the end.
const Json* at(const Json& list, std::size_t index) { return index < list.size() ? &list[index] : nullptr; }

// Keys are decimal texts in the JSON, so key 11 is looked up as "11". Null means that the key is
// absent; a key holding a JSON null gives a pointer to that null.
const Json* member(const Json& object, int key) {
    const auto found = object.find(std::to_string(key));
    return found == object.end() ? nullptr : &*found;
}

// Lenient about scalars, since a number may arrive as a text: true reads as 1, false and null as
// 0. An array or object throws.
int number(const Json& value) {
    switch (value.type()) {
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return toInt(value.get<double>());
        case Json::value_t::string: return toInt(value.get_ref<const std::string&>());
        case Json::value_t::boolean: return value.get<bool>() ? 1 : 0;
        case Json::value_t::null: return 0;
        default: malformed("number");
    }
}

// Like number, but keeps the fraction. A text goes through toReal, and a NaN becomes 0 so that it
// can't spread into later arithmetic.
double real(const Json& value) {
    if (value.is_number()) return value.get<double>();
    const double read = value.is_string() ? toReal(value.get_ref<const std::string&>()) : number(value);
    return std::isnan(read) ? 0 : read;
}

/// Numbers as the server would write them as ids: 101, not 101.0.
std::string text(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string: return value.get<std::string>();
        case Json::value_t::number_integer: return std::to_string(value.get<s64>());
        case Json::value_t::number_unsigned: return std::to_string(value.get<u64>());
        case Json::value_t::number_float: {
            const double real = value.get<double>();
            // The bound keeps the cast to s64 in range, as that type ends near 9.2e18. So 101.0
            // becomes "101", while 1.5 and very large values are formatted as they are.
            if (std::isfinite(real) && real == std::trunc(real) && std::abs(real) < 1e18)
                return std::to_string(s64(real));
            return fmt::format("{}", real);
        }
        case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case Json::value_t::null: return {};
        default: malformed("text");
    }
}

// Empty only for an absent key. A key that holds null gives 0, so callers can tell "not sent" from
// "sent without a value".
std::optional<int> optionalNumber(const Json& object, int key) {
    const Json* value = member(object, key);
    return value ? std::optional(number(*value)) : std::nullopt;
}

// As with optionalNumber, a null value counts as present and gives an empty text.
std::optional<std::string> optionalText(const Json& object, int key) {
    const Json* value = member(object, key);
    return value ? std::optional(text(*value)) : std::nullopt;
}

// For fields where absent and 0 mean the same to the reader.
int numberOr0(const Json& object, int key) { return optionalNumber(object, key).value_or(0); }
std::string textOrEmpty(const Json& object, int key) { return optionalText(object, key).value_or(""); }

// Passes each key of the unit to setProperty, which picks the field. An unknown key is logged and
// skipped, so a new key from the server doesn't cost the whole report; a nested value does throw.
BattleForceVO readForce(const Json& object) {
    objectOf(object, "unit");
    BattleForceVO force;
    for (const auto& [key, value] : object.items()) {
        if (value.is_structured()) malformed("unit key");
        const int number = toInt(key);
        // Accepts only the plain decimal form: "7" passes, but "07" would read as 7 and could
        // overwrite the real key, so it is logged instead.
        if (std::to_string(number) != key) {
            LogManager::getInstance()->printLog(LogLevel::ERROR, "undefine key in BattleForceVO.setProperty::", key);
        } else if (value.is_string()) {
            // Texts keep their own overload, so a name made of digits such as "007" stays as
            // written.
            force.setProperty(number, value.get<std::string>());
        } else {
            force.setProperty(number, real(value));
        }
    }
    return force;
}

// A side is an array of force list, name, level, avatar and xianGong, in that order. Only the
// force list is required; a shorter record leaves the other fields at their defaults. The side
// number comes from the caller, not from the record.
BattleArmyVO readSide(const Json& record, int side) {
    arrayOf(record, "side");
    if (record.empty()) malformed("side");
    BattleArmyVO army;
    army.side = side;
    for (const Json& force : arrayOf(record[0], "force list")) army.forceList.push_back(readForce(force));
    if (const Json* name = at(record, 1)) army.name = text(*name);
    if (const Json* level = at(record, 2)) army.level = number(*level);
    if (const Json* avatar = at(record, 3); avatar && !avatar->is_null()) {
        for (const Json& part : arrayOf(*avatar, "avatar")) {
            // A nested part becomes an empty text rather than being skipped, so the parts after it
            // keep their positions.
            army.avatarInfo.push_back(part.is_structured() ? std::string() : text(part));
        }
    }
    if (const Json* xianGong = at(record, 4)) army.xianGong = number(*xianGong);
    return army;
}

/// Objects that map a unit's index to its aura; a later one overrides an earlier.
void applyEffects(BattleArmyVO& army, const Json& effects) {
    for (const Json& object : arrayOf(effects, "special effects")) {
        // Other elements are passed over without an error, so a side can hold placeholders such as
        // null.
        if (!object.is_object()) continue;
        for (const auto& [key, value] : object.items()) {
            for (BattleForceVO& force : army.forceList) {
                // Needs the force list filled already. An aura for an index that no unit has is
                // dropped.
                if (force.index == toInt(key)) force.sec_chuangshi_effect = number(value);
            }
        }
    }
}

BattleStep readStep(const Json& object) {
    objectOf(object, "step");
    BattleStep step;
    // Kept because {} would otherwise look like a step of side 0, index 0: both of those default
    // to 0 below.
    step.empty = object.empty();
    step.side = numberOr0(object, Keys::SIDE);
    step.index = numberOr0(object, Keys::INDEX);
    // The optional fields keep "absent" apart from 0, which for a popup value or an amount is a
    // real number.
    step.actionType = optionalNumber(object, Keys::ACTION_TYPE);
    step.skillName = optionalText(object, Keys::SKILL_NAME);
    step.skillEffectId = optionalNumber(object, Keys::SKILL_EFFECT_ID);
    step.specialSkillEffectId = optionalNumber(object, Keys::SPECIAL_SKILL_EFFECT_ID);
    step.popupType = optionalNumber(object, Keys::POPUP_TYPE);
    step.popupValue = optionalNumber(object, Keys::POPUP_VALUE);
    step.actionFlags = optionalNumber(object, Keys::ACTION_FLAGS);
    step.isAttacked = optionalNumber(object, Keys::IS_ATTACKED);
    step.amount = optionalNumber(object, Keys::AMOUNT);
    step.energy = optionalNumber(object, Keys::ENERGY);
    step.buffFlags = optionalNumber(object, Keys::BUFF_FLAGS);
    step.rideSkillEffectId = optionalText(object, Keys::RIDE_SKILL_EFFECT_ID);
    step.teamCarIndex = optionalNumber(object, Keys::TEAM_CAR_INDEX);
    // Presence alone counts, even when the value is 0 or null.
    step.trustBrotherChun = member(object, Keys::TRUST_BROTHER_CHUN) != nullptr;
    return step;
}

// Takes the pointer that at returns, so a missing list and a null one both become an empty list.
std::vector<BattleStep> readSteps(const Json* list) {
    std::vector<BattleStep> steps;
    if (!list || list->is_null()) return steps;
    for (const Json& step : arrayOf(*list, "step list")) steps.push_back(readStep(step));
    return steps;
}

BattleRound readRound(const Json& round) {
    BattleRound actions;
    for (const Json& action : arrayOf(round, "round")) {
        arrayOf(action, "action");
        // An action is a pair of step lists. A short action such as [] gives two empty lists and
        // still keeps its place in the round.
        actions.push_back({readSteps(at(action, 0)), readSteps(at(action, 1))});
    }
    return actions;
}

// Used for the rounds of a battle, for the separate rounds of its cars and for the records of a
// group fight, which share one layout.
BattleRounds readRounds(const Json& rounds) {
    BattleRounds read;
    for (const Json& round : arrayOf(rounds, "rounds")) read.push_back(readRound(round));
    return read;
}

// Draws its keys from two sets, 0 to 11 and 16 to 18 from Result and 12 to 15 from Keys; they
// don't overlap within a result.
BattleResult readResult(const Json& object) {
    objectOf(object, "result");
    BattleResult result;
    for (const auto& [key, value] : object.items()) {
        const int read = toInt(key);
        // Records which keys were sent, since the defaults below make an absent key look like 0.
        // The range is checked before the cast, and a form such as "07" isn't counted.
        if (read >= 0 && read < int(result.keys.size()) && std::to_string(read) == key)
            result.keys.set(std::size_t(read));
    }
    result.result = numberOr0(object, Result::RESULT);
    result.resultDesc = textOrEmpty(object, Result::RESULT_DESC);
    if (const Json* items = member(object, Result::ITEM_LIST); items && !items->is_null()) {
        for (const Json& item : arrayOf(*items, "item list")) {
            arrayOf(item, "item");
            // An item is an array by position: name, quality, count, icon, template id,
            // properties. Missing trailing elements keep their defaults.
            BattleResult::Item read;
            if (const Json* name = at(item, 0)) read.name = text(*name);
            if (const Json* quality = at(item, 1)) read.quality = number(*quality);
            if (const Json* count = at(item, 2)) read.count = number(*count);
            if (const Json* icon = at(item, 3)) read.iconId = text(*icon);
            if (const Json* id = at(item, 4)) read.templateId = number(*id);
            // Properties are kept as text: an object or array is written back as compact JSON,
            // while a plain string is taken without quotes.
            if (const Json* properties = at(item, 5); properties && !properties->is_null())
                read.properties = properties->is_structured() ? properties->dump() : text(*properties);
            result.itemList.push_back(std::move(read));
        }
    }
    // -1 stands for "not sent", because 0 can be sent as a value.
    result.background = optionalNumber(object, Result::BACKGROUND).value_or(-1);
    result.point = numberOr0(object, Result::POINT);
    result.gold = numberOr0(object, Result::GOLD);
    result.exp = numberOr0(object, Result::EXP);
    result.honor = numberOr0(object, Result::HONOR);
    // Read with real, so a rate of 1.5 keeps its fraction; an absent key leaves the default.
    if (const Json* rate = member(object, Keys::BONUS_RATE)) result.bonusRate = real(*rate);
    if (const Json* bonus = member(object, Keys::BONUS_LIST); bonus && !bonus->is_null()) {
        for (const Json& row : arrayOf(*bonus, "bonus list")) {
            // The shape of a row decides its list: an object is a player's bonus read by key, an
            // array a team bonus read by position. Any other row throws.
            if (row.is_object()) {
                result.playerBonusList.push_back({textOrEmpty(row, Keys::BONUS_PLAYER_NAME),
                                                  numberOr0(row, Result::GOLD), numberOr0(row, Result::EXP),
                                                  numberOr0(row, Result::HONOR)});
                continue;
            }
            arrayOf(row, "bonus row");
            BattleResult::TeamBonus read;
            if (const Json* name = at(row, 0)) read.playerName = text(*name);
            if (const Json* exp = at(row, 1)) read.exp = number(*exp);
            if (const Json* honour = at(row, 2)) read.honour = number(*honour);
            if (const Json* points = at(row, 3)) read.points = number(*points);
            if (const Json* streak = at(row, 4)) read.winStreak = number(*streak);
            result.teamBonusList.push_back(std::move(read));
        }
    }
    result.bonusPlayerName = textOrEmpty(object, Keys::BONUS_PLAYER_NAME);
    result.sysbond = numberOr0(object, Keys::SYSBOND);
    result.kaoZhengLife = numberOr0(object, Result::KAO_ZHENG_LIFE);
    result.kaoZhengGain = textOrEmpty(object, Result::KAO_ZHENG_GAIN);
    result.luck = numberOr0(object, Result::LUCK);
    return result;
}

// The one field here found by a word rather than a number. Without it the type is 0.
int battleTypeOf(const Json& kind) {
    objectOf(kind, "kind");
    const auto found = kind.find("battleType");
    return found == kind.end() ? 0 : number(*found);
}

// Absent parts stay empty instead of turning into zeros. For the properties, the modification and
// the skill, null counts as absent too.
BattleRideRecord readRide(const Json& object) {
    objectOf(object, "car");
    BattleRideRecord ride;
    ride.iconId = optionalText(object, Keys::CAR_INCONID);
    ride.name = optionalText(object, Keys::CAR_NAME);
    ride.stage = optionalNumber(object, Keys::CAR_STAGE);
    ride.star = optionalNumber(object, Keys::CAR_STAR);
    if (const Json* properties = member(object, Keys::CAR_ADD_PROPERTY); properties && !properties->is_null()) {
        // Set before the loop, so an empty list sent by the server differs from no list at all.
        ride.properties.emplace();
        for (const Json& property : arrayOf(*properties, "car property")) {
            for (const auto& [key, pair] : objectOf(property, "car property").items()) {
                arrayOf(pair, "car property value");
                const Json* value = at(pair, 0);
                const Json* bonus = at(pair, 1);
                // {"3": [120, 15]} becomes key 3, value 120, bonus 15; with [120] the bonus is 0.
                ride.properties->push_back({toInt(key), value ? number(*value) : 0, bonus ? number(*bonus) : 0});
            }
        }
    }
    if (const Json* modify = member(object, Keys::CAR_MODIFY); modify && !modify->is_null()) {
        objectOf(*modify, "car modification");
        ride.modification = {textOrEmpty(*modify, Keys::CAR_MODIFY_NAME), numberOr0(*modify, Keys::CAR_MODIFY_LEVEL)};
    }
    if (const Json* skill = member(object, Keys::CAR_SKILL); skill && !skill->is_null()) {
        objectOf(*skill, "car skill");
        // Built aside and moved in at the end, once all its entries have been read.
        BattleRideRecord::Skill read{textOrEmpty(*skill, Keys::CAR_SKILL_NAME), {}};
        if (const Json* entries = member(*skill, Keys::CAR_SKILL_CONTENT); entries && !entries->is_null()) {
            for (const Json& entry : arrayOf(*entries, "car skill entries")) {
                objectOf(entry, "car skill entry");
                read.entries.push_back({numberOr0(entry, Keys::CAR_SKILL_CONTENT_NATURE),
                                        textOrEmpty(entry, Keys::CAR_SKILL_CONTENT_NAME),
                                        numberOr0(entry, Keys::CAR_SKILL_CONTENT_LEVEL)});
            }
        }
        ride.skill = std::move(read);
    }
    return ride;
}

// The keys of a team member reuse the numbers of a unit: 1 is the name here but the side there.
// The two readers must therefore not be swapped.
Battle3v3Player readPlayer(const Json& object) {
    objectOf(object, "team member");
    Battle3v3Player player;
    player.name = textOrEmpty(object, Keys::PLAYER_NAME);
    player.level = numberOr0(object, Keys::PLAYER_LEVEL);
    // Only 1 means yes; an absent key or any other number means no. hasCar below follows the same
    // rule.
    player.isLeader = numberOr0(object, Keys::PLAYER_ISLEADER) == 1;
    if (const Json* list = member(object, Keys::PLAYER_SEC_LIST); list && !list->is_null()) {
        for (const Json& secretary : arrayOf(*list, "team secretaries")) {
            objectOf(secretary, "team secretary");
            player.secretaries.push_back({textOrEmpty(secretary, Keys::PLAYER_SEC_NAME),
                                          textOrEmpty(secretary, Keys::PLAYER_SEC_ID),
                                          numberOr0(secretary, Keys::PLAYER_SEC_RARITY)});
        }
    }
    player.hasCar = numberOr0(object, Keys::PLAYER_HAS_CAR) == 1;
    // Stage and star are read as texts here, unlike in readRide, where they are numbers.
    player.carStage = textOrEmpty(object, Keys::PLAYER_CAR_STAGE);
    player.carStar = textOrEmpty(object, Keys::PLAYER_CAR_STAR);
    if (const Json* list = member(object, Keys::PLAYER_CAR_SKILL_LIST); list && !list->is_null()) {
        for (const Json& skill : arrayOf(*list, "team car skills")) {
            objectOf(skill, "team car skill");
            player.carSkills.push_back(
                {textOrEmpty(skill, Keys::PLAYER_CAR_SKILL_NAME), numberOr0(skill, Keys::PLAYER_CAR_SKILL_RARITY)});
        }
    }
    player.playerId = textOrEmpty(object, Keys::PLAYER_ID);
    return player;
}

}  // namespace

bool BattleForceVO::setProperty(int key, double value) {
    // Taken once for the integer fields; the text fields use the full value instead.
    const int whole = toInt(value);
    switch (key) {
        case Keys::SIDE: side = whole; return true;
        case Keys::INDEX: index = whole; return true;
        // A numeric name arrives as a double, and text writes a whole one without its decimals:
        // 101.0 gives "101".
        case Keys::NAME: heroName = text(Json(value)); return true;
        case Keys::LEVEL: heroLevel = whole; return true;
        case Keys::PHOTO: heroPhoto = text(Json(value)); return true;
        case Keys::MAX_AMOUNT: maxAmount = whole; return true;
        case Keys::MAX_ENERGY: maxEnergy = whole; return true;
        case Keys::ENERGY_TYPE: energyType = whole; return true;
        case Keys::SOLDIER_ID: soldierId = whole; return true;
        case Keys::SOLDIER_TYPE: soldierType = whole; return true;
        case Keys::AMOUNT: amount = whole; return true;
        case Keys::ENERGY: energy = whole; return true;
        case Keys::SECRETARY_NATURE: sec_nature = whole; return true;
        case Keys::SECRETARY_SKILL_NAME: sec_skill_name = text(Json(value)); return true;
        default:
            LogManager::getInstance()->printLog(LogLevel::ERROR, "undefine key in BattleForceVO.setProperty::", key);
            return false;
    }
}

// The text fields take the string unchanged. Any other key is read as a number and handed to the
// overload above, so "12" under key 4 sets heroLevel to 12, and an unknown key is logged there.
bool BattleForceVO::setProperty(int key, const std::string& value) {
    switch (key) {
        case Keys::NAME: heroName = value; return true;
        case Keys::PHOTO: heroPhoto = value; return true;
        case Keys::SECRETARY_SKILL_NAME: sec_skill_name = value; return true;
        default: {
            const double read = toReal(value);
            // An unreadable number becomes 0 here, before the conversion to int.
            return setProperty(key, std::isnan(read) ? 0.0 : read);
        }
    }
}

// The parts by position: 0 sides, 1 rounds, 2 result, 3 kind, 4 special effects, 5 cars, 6 car
// rounds, 7 teams. The first four are required, and the rest may be missing or null.
std::shared_ptr<const BattleReport> BattleReport::read(std::string_view text) {
    const Json json = parse(text);
    arrayOf(json, "report");
    if (json.size() < 4) malformed("report: it has fewer than four parts");
    auto report = std::make_shared<BattleReport>();

    const Json& sides = arrayOf(json[0], "sides");
    if (sides.size() < 2) malformed("sides");
    // Position decides the role: the first side attacks and the second defends. Further sides are
    // ignored.
    report->attackArmyVO = readSide(sides[0], 0);
    report->defenceArmyVO = readSide(sides[1], 1);
    report->records_Report = readRounds(json[1]);
    report->result_report = readResult(json[2]);
    report->battleType = battleTypeOf(json[3]);

    if (const Json* effects = at(json, 4); effects && !effects->is_null()) {
        arrayOf(*effects, "special effects");
        // Effects apply only as a pair, one list for each side in the order of the sides; another
        // length is ignored without an error.
        if (effects->size() == 2) {
            applyEffects(report->attackArmyVO, (*effects)[0]);
            applyEffects(report->defenceArmyVO, (*effects)[1]);
        }
    }
    if (const Json* rides = at(json, 5); rides && !rides->is_null()) {
        for (const Json& side : arrayOf(*rides, "cars")) {
            // Adds a list for each side even if it has no cars, so the index in rideInfo matches
            // the side's position.
            auto& records = report->rideInfo.emplace_back();
            for (const Json& record : arrayOf(side, "car records")) records.push_back(readRide(record));
        }
    }
    if (const Json* rideRecords = at(json, 6); rideRecords && !rideRecords->is_null()) {
        report->rideRecords = readRounds(*rideRecords);
        // Stops at the shorter list, so car rounds beyond the last normal round stay in
        // rideRecords only.
        for (std::size_t round = 0; round < report->rideRecords.size() && round < report->records_Report.size();
             ++round) {
            const BattleRound& rides = report->rideRecords[round];
            BattleRound& actions = report->records_Report[round];
            // The cars act before the units: 2 car actions and 5 unit actions make a round of 7,
            // with the cars at 0 and 1. They are copied, so rideRecords still holds them, and
            // whoever plays records_Report must not play rideRecords again.
            actions.insert(actions.begin(), rides.begin(), rides.end());
        }
    }
    if (const Json* teams = at(json, 7); teams && !teams->is_null()) {
        for (const Json& team : arrayOf(*teams, "teams")) {
            auto& players = report->battle3v3PlayerInfo.emplace_back();
            for (const Json& player : arrayOf(team, "team")) players.push_back(readPlayer(player));
        }
    }
    return report;
}

// Has the same four leading parts as a single battle, but the first holds the armies of both camps
// and the scene, and each round holds fights on parallel fields. The armies and the field count
// are read before the rounds, whose checks depend on them.
std::shared_ptr<const GroupBattleReport> GroupBattleReport::read(std::string_view text) {
    const Json json = parse(text);
    arrayOf(json, "group report");
    if (json.size() < 4) malformed("group report: it has fewer than four parts");
    auto report = std::make_shared<GroupBattleReport>();

    const Json& info = arrayOf(json[0], "group info");
    if (info.size() < 3) malformed("group info");
    const auto readArmies = [](const Json& entries, int side, std::vector<BattleArmyVO>& armies) {
        for (const Json& entry : arrayOf(entries, "armies")) {
            arrayOf(entry, "army");
            if (entry.empty()) malformed("army");
            // The reference is used only within this pass, as the next emplace_back may move the
            // vector's elements.
            BattleArmyVO& army = armies.emplace_back(readSide(entry[0], side));
            if (const Json* effects = at(entry, 1); effects && !effects->is_null()) applyEffects(army, *effects);
        }
    };
    readArmies(info[0], 0, report->attackArmyVOArray);
    readArmies(info[1], 1, report->defenceArmyVOArray);
    const Json& scene = objectOf(info[2], "scene");
    const auto fields = scene.find("concurrentFightNum");
    report->concurrentFightNum = fields == scene.end() ? 0 : number(*fields);
    // An absent count was read as 0 and is refused here too, so the field is in effect required.
    if (report->concurrentFightNum < 1 || report->concurrentFightNum > 3) malformed("number of fields");
    if (const auto title = scene.find("title"); title != scene.end() && !title->is_null())
        report->title = ::text(*title);
    // Lists the attackers only, each with the first part of the avatar, or an empty text when
    // there is none.
    for (const BattleArmyVO& army : report->attackArmyVOArray)
        report->soldiersInfo.push_back({army.name, army.avatarInfo.empty() ? std::string() : army.avatarInfo[0]});

    for (const Json& round : arrayOf(json[1], "group rounds")) {
        auto& fights = report->records_Report.emplace_back();
        if (round.size() > std::size_t(report->concurrentFightNum)) malformed("group round: more fights than fields");
        for (const Json& entry : arrayOf(round, "group round")) {
            arrayOf(entry, "fight");
            if (entry.empty()) {
                // An empty entry becomes a default fight, so those after it keep their positions
                // in the round.
                fights.emplace_back();
                continue;
            }
            // Field, defender and sides are required; records, result and effects may follow.
            if (entry.size() < 3) malformed("fight");
            GroupFight fight;
            fight.fieldIndex = number(entry[0]);
            fight.defenderIndex = number(entry[1]);
            // With 2 fields, only 0 and 1 are valid. Both indexes are checked here so that later
            // code can use them for lookups.
            if (fight.fieldIndex < 0 || fight.fieldIndex >= report->concurrentFightNum) malformed("fight's field");
            if (fight.defenderIndex < 0 || fight.defenderIndex >= report->enmysNum()) malformed("fight's defender");
            const Json& sides = arrayOf(entry[2], "fight's sides");
            if (sides.size() < 2) malformed("fight's sides");
            // The fight carries its own record of both sides, separate from the army lists read
            // above.
            fight.attacker = readSide(sides[0], 0);
            fight.defender = readSide(sides[1], 1);
            if (const Json* records = at(entry, 3); records && !records->is_null())
                fight.records = readRounds(*records);
            if (const Json* result = at(entry, 4); result && !result->is_null()) fight.result = readResult(*result);
            if (const Json* effects = at(entry, 5); effects && !effects->is_null()) {
                arrayOf(*effects, "fight's special effects");
                // Either side's effects may be missing or null on their own, unlike in a single
                // battle, where both must come together.
                if (const Json* ours = at(*effects, 0); ours && !ours->is_null()) applyEffects(fight.attacker, *ours);
                if (const Json* theirs = at(*effects, 1); theirs && !theirs->is_null())
                    applyEffects(fight.defender, *theirs);
            }
            fights.emplace_back(std::move(fight));
        }
    }
    report->result_report = readResult(json[2]);
    report->battleType = battleTypeOf(json[3]);
    return report;
}
