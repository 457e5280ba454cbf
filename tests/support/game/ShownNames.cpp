#include "support/game/ShownNames.h"

#include <fmt/format.h>

#include <algorithm>

#include "components/Names.h"
#include "drive/Driver.h"
#include "platform/text/TextField.h"

std::vector<std::string> unreadableName(const Driver& player, const std::string& name) {
    const int length = characterCount(name);
    std::vector<std::string> faults;
    bool shown = false;
    for (const TextField* field : player.all<TextField>()) {
        const std::string text = field->text();
        int kept = length;  // the most of the name's characters that the text holds, around a cut when fewer
        while (kept > 0 && text.find(cutName(name, kept)) == std::string::npos) --kept;
        if (kept == 0) continue;
        shown = true;
        const double scale = field->letterScale() * field->scaleX();
        if (scale < readableScale) faults.push_back(fmt::format("{}: letters at {:.2f} of their size", text, scale));
        if (field->overflows()) faults.push_back(text + ": too long for its box");
        if (kept < 2) faults.push_back(text + ": the name's start or end is lost");
    }
    if (!shown) faults.push_back("not shown");
    return faults;
}

std::vector<std::string> unreadableOrCutName(const Driver& player, const std::string& name) {
    std::vector<std::string> faults = unreadableName(player, name);
    const auto fields = player.all<TextField>();
    if (std::ranges::none_of(fields, [&](const TextField* field) { return field->text() == name; }))
        faults.push_back("cut");
    return faults;
}
