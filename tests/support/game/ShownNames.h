#pragma once

#include <string>
#include <vector>

class Driver;
class TextField;

/// What keeps a name that a player or the server chose from reading as a name should, in the visible fields that show
/// it, whole or cut in its middle as `cutName` cuts it: letters smaller than `readableScale` of their size or
/// narrowed, a field that its text overflows, a cut that has lost the name's first or last character. "not shown"
/// when no field shows it; nothing when it reads well wherever it shows.
///
///     player.receive(gc::GC_SHOW_SILVERORE_DLG{.occupierName = "Maximilian Grunewald"});
///     EXPECT_THAT(unreadableName(player, "Maximilian Grunewald"), IsEmpty());
std::vector<std::string> unreadableName(const Driver& player, const std::string& name);

/// As `unreadableName`, for a name or a title that its box must show whole: "cut" where the fields that show it hold
/// only some of it; on lines, a word broken inside itself where it fits its line alone at `readableScale` of its size
/// or without a hyphen in Latin script where the line holds one, and a last line of one character under one of more
/// than two.
std::vector<std::string> unreadableOrCutName(const Driver& player, const std::string& name);
/// The lines of the first visible field that shows the name whole, as they show; none where no field does.
std::vector<std::string> shownLines(const Driver& player, const std::string& name);
/// Whether the field shows the name whole, on one line or on several.
bool showsWhole(const TextField* field, const std::string& name);

/// Titles and names of the length that servers use, which every box that shows one holds whole: fourteen Latin letters,
/// in words and in one, seven Chinese characters, letters with combining marks, emoji among letters.
inline const std::vector<std::string> ordinaryNames{
    "Spring Festival", "Superchallenge",  "周末充值大优惠", "Fe\u0302te Cre\u0300me Noe\u0308l",
    "🎉 Gala Night 🎉",  "Weekend Jackpot", "Extraordinaire", "新春狂欢节",
};

/// Long names of every kind: twenty Latin letters, twenty Chinese characters, emoji with skin tones, letters with
/// combining marks.
inline const std::vector<std::string> longNames{
    "Maximilian Grunewald",
    "欧阳慕容司马上官诸葛夏侯皇甫尉迟公孙长孙",
    "👍🏻👍🏼👍🏽👍🏾👍🏿👍🏻👍🏼👍🏽👍🏾👍🏿",
    "Zoe\u0308 Rene\u0301e He\u0301le\u0300ne No\u0308el",
};
