#pragma once

#include <functional>
#include <string>
#include <string_view>

class TextField;

// The names and titles that a player or the server chose, cut to their boxes where they are too long for them. Screens
// take these through `view/common/Labels.h`; a button's label takes them as `ButtonOptions::name` asks.

/// A name of more than `kept` characters keeps its first and its last ones, `kept` in all, with "…" between them, so
/// that two long names that begin alike ("Golden Business Card", "Golden Business Suit") still read apart. A character
/// is what a reader sees as one: a letter with its combining marks, an emoji with its skin tone or the others that a
/// joiner binds to it, and a flag go whole or not at all.
std::string cutName(std::string_view name, int kept);
/// The characters of a name as `cutName` counts them: what a reader sees as one.
int characterCount(std::string_view name);
/// Shows in a field of a fixed box a name that a player or the server chose, in the mark-up that `line` makes of it
/// (given the name as plain text, it escapes it). A name too long for the box, with its letters no smaller than
/// `readableScale` of their size, is cut by `cutName`, down to its first character, so that what follows it in the
/// line stays in view:
///
///     showName(partner_, partner.charName, [&](const std::string& name) { return escapeMarkup(name) + "  Lv.9"; });
void showName(TextField* field, std::string_view name, const std::function<std::string(const std::string&)>& line);
/// The smallest share of their size to which a field that shrinks its letters may take a name's.
inline constexpr double readableScale = 0.82;
/// The name alone, as plain text.
void showName(TextField* field, std::string_view name);
