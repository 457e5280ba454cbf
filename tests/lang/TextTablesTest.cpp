/*
 * Compares the English and Chinese text tables, JSON objects of row name to text, with each other
 * and with fixed expectations. A table is loaded whole, its rows are split into numbered ids and
 * named keys, and the placeholders and tags are pulled out of a text as the parts a translation
 * has to keep. The fixture loads both languages anew for each test, while the Chinese feature
 * texts are a third table that its one test reads itself.
 */
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/io/Files.h"
#include "support/Rig.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Table = std::map<std::string, std::string>;

Table readTable(const std::string& language) {
    // A row whose value is a number or an object makes get<Table>() throw, so the test fails
    // instead of comparing part of a table.
    return nlohmann::json::parse(Files::package().read("lang/" + language + ".json").value().text()).get<Table>();
}

bool isId(const std::string& row) { return row.find_first_not_of("0123456789") == std::string::npos; }

std::set<int> idsOf(const Table& table) {
    std::set<int> ids;
    for (const auto& [row, text] : table)
        if (isId(row)) ids.insert(std::stoi(row));
    return ids;
}

std::set<std::string> keysOf(const Table& table) {
    std::set<std::string> keys;
    for (const auto& [row, text] : table)
        if (!isId(row)) keys.insert(row);
    return keys;
}

std::vector<std::string> emptyRowsOf(const Table& table) {
    std::vector<std::string> rows;
    for (const auto& [row, text] : table)
        if (text.empty()) rows.push_back(row);
    return rows;
}

// Both ends count: 5601 to 5921 in steps of 10 gives 33 ids, the last being 5921 itself.
void addIds(std::set<int>& ids, int first, int last, int step = 1) {
    for (int id = first; id <= last; id += step) ids.insert(id);
}

/// What stands between each pair of braces.
std::set<std::string> placeholdersOf(const std::string& text) {
    // A set, so repeats fold: "{0} hits {1}, {0} falls" gives 0 and 1. A brace that is not closed
    // takes the rest of the text as its name.
    std::set<std::string> found;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        found.insert(text.substr(open + 1, text.find('}', open) - open - 1));
    return found;
}

/// Every tag with its attributes, in order.
std::vector<std::string> tagsOf(const std::string& text) {
    // A list rather than a set, so that a repeated tag counts and two swapped tags differ.
    std::vector<std::string> found;
    for (auto open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1))
        found.push_back(text.substr(open, text.find('>', open) - open + 1));
    return found;
}

// The same two ranges that the id test adds for English alone; a new bound has to go into both
// places.
bool inFeatureBlocks(int id) { return (id >= 10000 && id <= 10351) || (id >= 20000 && id <= 20399); }

class TextTables : public testing::Test {
protected:
    const Table english = readTable("en");
    const Table chinese = readTable("cn");
};

TEST_F(TextTables, BothHoldTheSharedPoolsAndOnlyEnglishTheFeatureBlocks) {
    std::set<int> ids;
    addIds(ids, 1, 599);
    // Leaves 594 ids below 600; with the 33 and 18 added next, the shared pools come to 645.
    for (int unused : {26, 290, 460, 548, 564}) ids.erase(unused);
    addIds(ids, 5601, 5921, 10);
    addIds(ids, 5931, 5948);
    EXPECT_EQ(idsOf(chinese), ids);

    addIds(ids, 10000, 10351);
    addIds(ids, 20000, 20399);
    EXPECT_EQ(idsOf(english), ids);
}

TEST_F(TextTables, KeysDifferOnlyByThreeChannelLoginButtons) {
    auto keys = keysOf(english);
    EXPECT_EQ(keys.size(), 354u);
    // The two sizes prove that English has none of these names: if it had one, the insert would
    // add fewer than three and the count would stay below 357.
    keys.insert({"ppzhushou_loginbtn", "dangle_loginbtn", "douwan_loginbtn"});
    EXPECT_EQ(keys.size(), 357u);
    EXPECT_EQ(keysOf(chinese), keys);
}

TEST_F(TextTables, OnlySevenEnglishRowsAreEmpty) {
    // The map sorts row names as text, so "20395" comes before "455".
    EXPECT_THAT(emptyRowsOf(english), ElementsAre("20395", "20396", "20397", "20398", "20399", "455", "505"));
    EXPECT_THAT(emptyRowsOf(chinese), IsEmpty());
}

TEST_F(TextTables, PlaceholdersCountFromZeroAndAgreeBetweenLanguages) {
    for (const auto& [row, text] : english) {
        const auto placeholders = placeholdersOf(text);
        // Grows as "0", "1" and so on to the number of placeholders found: a text with {0} and {2}
        // is held against {0, 1} and fails.
        std::set<std::string> gapless;
        while (gapless.size() < placeholders.size()) gapless.insert(std::to_string(gapless.size()));
        EXPECT_EQ(placeholders, gapless) << "row " << row;
        if (chinese.contains(row)) EXPECT_EQ(placeholdersOf(chinese.at(row)), placeholders) << "row " << row;
    }
}

TEST_F(TextTables, ChineseFeatureTextsMirrorTheEnglishFeatureRows) {
    const Table features = readTable("cn-features");
    std::set<std::string> expected;
    for (const auto& [row, text] : english)
        if (isId(row) && inFeatureBlocks(std::stoi(row)) && !text.empty()) expected.insert(row);
    std::set<std::string> rows;
    for (const auto& [row, text] : features) {
        rows.insert(row);
        // Has to stop the test here, since at() below throws for a row that English lacks.
        ASSERT_TRUE(expected.contains(row)) << "row " << row;
        const std::string& source = english.at(row);
        EXPECT_FALSE(text.empty()) << "row " << row;
        EXPECT_EQ(placeholdersOf(text), placeholdersOf(source)) << "row " << row;
        EXPECT_EQ(tagsOf(text), tagsOf(source)) << "row " << row;
    }
    // The loop only finds rows too many; this finds the missing ones as well. Rows 20395 to 20399,
    // empty in English, have to be absent.
    EXPECT_EQ(rows, expected);
}

}  // namespace
