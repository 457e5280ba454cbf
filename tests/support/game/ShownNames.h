#pragma once

#include <string>
#include <vector>

class Driver;

/// What keeps a name that a player or the server chose from reading as a name should, in the visible fields that show
/// it, whole or cut in its middle as `cutName` cuts it: letters smaller than `readableScale` of their size or
/// narrowed, a field that its text overflows, a cut that has lost the name's first or last character. "not shown"
/// when no field shows it; nothing when it reads well wherever it shows.
///
///     player.receive(gc::GC_SHOW_SILVERORE_DLG{.occupierName = "Maximilian Grunewald"});
///     EXPECT_THAT(unreadableName(player, "Maximilian Grunewald"), IsEmpty());
std::vector<std::string> unreadableName(const Driver& player, const std::string& name);

/// Long names of every kind: twenty Latin letters, twenty Chinese characters, emoji with skin tones, letters with
/// combining marks.
inline const std::vector<std::string> longNames{
    "Maximilian Grunewald",
    "欧阳慕容司马上官诸葛夏侯皇甫尉迟公孙长孙",
    "👍🏻👍🏼👍🏽👍🏾👍🏿👍🏻👍🏼👍🏽👍🏾👍🏿",
    "Zoe\u0308 Rene\u0301e He\u0301le\u0300ne No\u0308el",
};
