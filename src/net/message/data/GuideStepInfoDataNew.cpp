/*
 * Turns a guide's JSON text into step objects. `parseGuide` checks the outer list, `readStep`
 * fills each step and `readTarget` each thing it points at, all through the text helpers above
 * them. A missing required step key throws and loses the whole guide, while a missing target key
 * only marks that target incomplete.
 */
#include "net/message/data/GuideStepInfoDataNew.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/Numbers.h"

namespace {

using Json = nlohmann::json;

// A null counts as absent. `contains` is false for anything but an object, so a bare number in the
// list of steps fails as a step lacking its first key.
bool has(const Json& object, const char* key) { return object.contains(key) && !object[key].is_null(); }

/// Scripts write numbers both bare and quoted, so every value is read through its text.
std::string optionalText(const Json& object, const char* key) {
    if (!has(object, key)) return {};
    const Json& value = object[key];
    if (value.is_string()) return value.get<std::string>();
    // A bare 12 becomes "12"; a list or object becomes empty text, which reads as 0.
    return value.is_structured() ? std::string() : value.dump();
}

std::string requiredText(const Json& step, const char* key) {
    if (!has(step, key)) throw std::invalid_argument(std::string("A guide step lacks ") + key);
    return optionalText(step, key);
}

// Stops at the first character that is no digit: "12.7" gives 12 and "abc" gives 0.
int leadingInteger(const std::string& text) { return int(std::strtoll(text.c_str(), nullptr, 10)); }

double decimal(const std::string& text) {
    const double value = toReal(text);
    return std::isfinite(value) ? value : 0;
}

GuideStepInfoDataNew::Target readTarget(const Json& object) {
    GuideStepInfoDataNew::Target target;
    const auto text = [&](const char* key) {
        // Records the gap and carries on, so the remaining fields are still read.
        if (!has(object, key)) target.complete = false;
        return optionalText(object, key);
    };
    target.targetUI = text("targetUI");
    target.w = leadingInteger(text("targetW"));
    target.h = leadingInteger(text("targetH"));
    target.s = leadingInteger(text("targetShape"));
    target.d = leadingInteger(text("targetShowHole"));
    target.f = leadingInteger(text("targetFrameHighLight"));
    return target;
}

Ref<GuideStepInfoDataNew> readStep(const Json& object) {
    const auto integer = [&](const char* key) { return leadingInteger(requiredText(object, key)); };
    auto step = make<GuideStepInfoDataNew>();
    step->type = integer("guideStyle");
    step->conditionType = integer("conditionType");
    step->condition = requiredText(object, "condition");
    step->conditionValue = optionalText(object, "conditionValue");
    step->checkPanel = optionalText(object, "checkPannel");
    step->guideText = requiredText(object, "guideDesc");
    step->showMask = integer("showMask");
    step->maskAlpha = decimal(requiredText(object, "maskTransparent"));
    step->dispatch = requiredText(object, "dispatchMsg");
    step->delay = integer("stepDelay");
    step->msgOffsetX = integer("textOffsetX");
    step->msgOffsetY = integer("textOffsetY");
    if (const auto targets = object.find("stepTargets"); targets != object.end() && targets->is_array()) {
        for (const Json& target : *targets) step->targets.push_back(readTarget(target));
    }
    return step;
}

}  // namespace

std::vector<Ref<GuideStepInfoDataNew>> GuideStepInfoDataNew::parseGuide(std::string_view json) {
    // With exceptions off, malformed text yields a discarded value, which is no array and so meets
    // the same throw below.
    const Json script = Json::parse(json, nullptr, false);
    if (!script.is_array()) throw std::invalid_argument("A guide is not a list of steps");
    std::vector<Ref<GuideStepInfoDataNew>> steps;
    for (const Json& step : script) steps.push_back(readStep(step));
    return steps;
}
