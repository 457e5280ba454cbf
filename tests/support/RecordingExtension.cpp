/*
 * Stands in for a native extension: install() registers an instance that call() then serves. Each
 * call passes through the log shortcut, is written down as text, and only then fails or answers,
 * as the test has set by name.
 */
#include "support/RecordingExtension.h"

#include <fmt/format.h>

#include "platform/Platform.h"

namespace {

struct Describe {
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(const NativeExtension::Pairs& pairs) const {
        std::vector<std::string> fields;
        for (const auto& [key, value] : pairs) fields.push_back(key + "=" + value);
        return fmt::format("{{{}}}", fmt::join(fields, ", "));
    }
};

}  // namespace

Ref<RecordingExtension> RecordingExtension::install(const std::string& id) {
    const auto extension = make<RecordingExtension>();
    NativeExtension::install(id, extension);
    return extension;
}

std::optional<std::string> RecordingExtension::call(const std::string& function,
                                                    const std::vector<Argument>& arguments) {
    // "GamesKitTAMLO_login91" with the number 0 is noted as "login91(0)"; a name without the
    // prefix stays whole.
    constexpr std::string_view kitPrefix = "GamesKitTAMLO_";
    const std::string name = function.substr(function.starts_with(kitPrefix) ? kitPrefix.size() : 0);
    // Returns before the lookups below, so entries for printLog in `failing` or `answers` have no
    // effect.
    if (name == "printLog") {
        log.push_back(std::get<std::string>(arguments.at(0)));
        return std::nullopt;
    }

    std::vector<std::string> described;
    for (const Argument& argument : arguments) described.push_back(std::visit(Describe(), argument));
    calls_.push_back(fmt::format("{}({})", name, fmt::join(described, ", ")));

    // The call is noted by now, so one that throws still shows in takeCalls(). A name in both
    // tables throws.
    if (failing.contains(name)) throw std::runtime_error(name + " failed");
    return answers.contains(name) ? std::optional(answers[name]) : std::nullopt;
}

void RecordingExtension::raise(std::string code, std::string level) {
    postStatus(std::move(code), std::move(level));
    Platform::pump();
}
