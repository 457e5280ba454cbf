#include "support/game/ShownNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "components/Names.h"
#include "drive/Driver.h"
#include "platform/Utf.h"
#include "platform/text/LineBreaks.h"
#include "platform/text/TextField.h"

namespace {

bool isBlank(char16_t unit) { return unit == ' ' || unit == 0x3000; }

/// A field's lines as it shows them, read against the name: where each begins in the name, in UTF-16 units, and
/// whether a hyphen that the name lacks ends it. Nothing where the lines are not the name's, whole.
struct Reading {
    std::vector<std::u16string> lines;
    std::vector<int> breaks;    // in the name, after the blanks that the break swallowed
    std::vector<bool> hyphens;  // before each break
};
std::optional<Reading> readAgainst(const TextField* field, const std::u16string& name) {
    const std::u16string text = Utf::toUtf16(field->text());
    Reading reading;
    double y = 0;
    for (int i = 0; i < int(text.size()); ++i) {
        const char16_t unit = text[std::size_t(i)];
        if (unit >= 0xDC00 && unit <= 0xDFFF && !reading.lines.empty()) {
            reading.lines.back() += unit;
            continue;
        }
        if (unit == '\n') continue;
        const double at = field->rangeBounds(i, i + 1).y;
        if (reading.lines.empty() || std::abs(at - y) > 1) reading.lines.emplace_back();
        y = at;
        reading.lines.back() += unit;
    }
    std::size_t at = 0;
    for (std::size_t line = 0; line < reading.lines.size(); ++line) {
        std::u16string shown = reading.lines[line];
        while (!shown.empty() && isBlank(shown.back())) shown.pop_back();
        const bool last = line + 1 == reading.lines.size();
        bool hyphen = false;
        if (name.compare(at, shown.size(), shown) != 0) {
            hyphen = !last && !shown.empty() && shown.back() == u'-' &&
                     name.compare(at, shown.size() - 1, shown, 0, shown.size() - 1) == 0;
            if (!hyphen) return std::nullopt;
            shown.pop_back();
        }
        at += shown.size();
        while (at < name.size() && isBlank(name[at])) ++at;
        if (!last) {
            reading.breaks.push_back(int(at));
            reading.hyphens.push_back(hyphen);
        }
    }
    if (at != name.size()) return std::nullopt;
    return reading;
}

/// The field's text as one line, where its lines are the name's.
std::string asOneLine(const TextField* field, const std::string& name) {
    return readAgainst(field, Utf::toUtf16(name)) ? name : field->text();
}

bool latin(char16_t unit) { return (unit < 0x80 && std::isalpha(unit)) || (unit >= 0xC0 && unit <= 0x24F); }

}  // namespace

std::vector<std::string> unreadableName(const Driver& player, const std::string& name) {
    const int length = characterCount(name);
    std::vector<std::string> faults;
    bool shown = false;
    for (const TextField* field : player.all<TextField>()) {
        const std::string text = asOneLine(field, name);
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
    const std::u16string units = Utf::toUtf16(name);
    const std::vector<int> places = LineBreaks::opportunities(units);
    bool whole = false;
    for (const TextField* field : player.all<TextField>()) {
        const std::optional<Reading> reading = readAgainst(field, units);
        if (!reading) continue;
        whole = true;
        const auto& lines = reading->lines;
        const auto shown = [&] {
            std::string all;
            for (const auto& line : lines) all += (all.empty() ? "" : " / ") + Utf::toUtf8(line);
            return all;
        };
        // A word breaks inside itself only where it is wider alone than its line at a name's smallest letters, with a
        // hyphen in Latin script, or without one where the hyphen would make its line too wide.
        const auto probe = make<TextField>();
        probe->setDefaultFormat(field->defaultFormat());
        probe->setWidth(1e6);
        const auto tooWide = [&](std::u16string_view text) {
            probe->setText(Utf::toUtf8(text));
            return probe->textWidth() * readableScale > field->width() - 2 * TextField::gutter;
        };
        for (std::size_t i = 0; i < reading->breaks.size(); ++i) {
            const int at = reading->breaks[i];
            if (std::ranges::binary_search(places, at)) continue;
            const auto before = std::ranges::lower_bound(places, at);
            const int from = before == places.begin() ? 0 : before[-1];
            int to = before == places.end() ? int(units.size()) : *before;
            while (to > from && isBlank(units[std::size_t(to - 1)])) --to;
            const bool wordTooWide =
                tooWide(std::u16string_view(units).substr(std::size_t(from), std::size_t(to - from)));
            const bool marked = reading->hyphens[i] || !latin(units[std::size_t(at - 1)]) || tooWide(lines[i] + u"-");
            if (!wordTooWide || !marked) faults.push_back(shown() + ": a word broken inside itself");
        }
        // Lines of about one length: no character alone under a line of more than two.
        if (lines.size() > 1 && characterCount(Utf::toUtf8(lines.back())) == 1 &&
            characterCount(Utf::toUtf8(lines[lines.size() - 2])) > 2)
            faults.push_back(shown() + ": a character alone on its last line");
    }
    if (!whole) faults.push_back("cut");
    return faults;
}

std::vector<std::string> shownLines(const Driver& player, const std::string& name) {
    for (const TextField* field : player.all<TextField>()) {
        if (const std::optional<Reading> reading = readAgainst(field, Utf::toUtf16(name))) {
            std::vector<std::string> lines;
            for (const auto& line : reading->lines) lines.push_back(Utf::toUtf8(line));
            return lines;
        }
    }
    return {};
}

bool showsWhole(const TextField* field, const std::string& name) {
    return readAgainst(field, Utf::toUtf16(name)).has_value();
}
