#include <algorithm>

#include <gtest/gtest.h>

#include "PieceBench.h"
#include "platform/Utf.h"
#include "platform/text/TextField.h"
#include "view/common/Labels.h"

namespace {

struct Names : PieceBench {
    Names() { start("android", Size{640, 960}); }

    Ref<TextField> field = addLabel(scene, "", {0, 0, 150, 24}, {.size = 20, .color = 0xFFFFFF});
};

bool pairsWhole(const std::string& text) {
    const std::u16string units = Utf::toUtf16(text);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const bool leads = units[i] >= 0xD800 && units[i] <= 0xDBFF;
        const bool trails = units[i] >= 0xDC00 && units[i] <= 0xDFFF;
        if (trails) return false;
        if (leads && (i + 1 == units.size() || units[++i] < 0xDC00 || units[i] > 0xDFFF)) return false;
    }
    return true;
}

/// A name that fits shows whole; a longer one keeps as many of its first and last characters as fit around its
/// ellipsis, a character of two units whole, and what the line adds after it.
TEST_F(Names, ANameTooLongForItsBoxKeepsItsStartAndEndAndTheRestOfItsLine) {
    struct Case {
        std::string name, after;
    };
    const std::string smiles = [] {
        std::string text;
        for (int i = 0; i < 20; ++i) text += "😀";
        return text;
    }();
    for (const Case& shown :
         {Case{"Ann", ""}, Case{"WOLFGANGMAXIMILIANUS", ""}, Case{"欧阳慕容司马上官诸葛夏侯皇甫尉迟公孙长孙", ""},
          Case{"欧阳慕容司马上官诸葛夏侯皇甫尉迟公孙长孙", " Lv.9"}, Case{smiles, ""},
          // Neither mark that begins a name is read as the order of its bytes.
          Case{"\uFEFF" + smiles, ""}, Case{"\uFFFE" + smiles, ""}}) {
        const auto line = [&](const std::string& name) { return escapeMarkup(name) + shown.after; };
        showName(field, shown.name, line);
        const std::string text = field->text();
        EXPECT_FALSE(field->overflows()) << text;
        EXPECT_TRUE(pairsWhole(text)) << text;
        EXPECT_TRUE(text.ends_with(shown.after)) << text;
        if (shown.name == "Ann") {
            EXPECT_EQ(text, "Ann");
            continue;
        }
        const std::string kept = text.substr(0, text.size() - shown.after.size());
        const std::size_t cut = kept.find("…");
        ASSERT_NE(cut, std::string::npos) << text;
        const std::string start = kept.substr(0, cut), end = kept.substr(cut + std::string("…").size());
        EXPECT_TRUE(shown.name.starts_with(start) && shown.name.ends_with(end)) << text;
        EXPECT_FALSE(end.empty()) << text;
        // One character more does not fit at a readable size.
        const std::string both = start + end;
        const int characters = int(std::ranges::count_if(both, [](char c) { return (c & 0xC0) != 0x80; }));
        field->setMarkup(line(cutName(shown.name, characters + 1)));
        EXPECT_TRUE(field->overflows() || field->letterScale() < readableScale) << shown.name;
    }
    showName(field, "");
    EXPECT_EQ(field->text(), "");
    showName(field, "<b>&amp;</b>");
    EXPECT_EQ(field->text(), "<b>&amp;</b>") << "as the player wrote it";
}

/// A cut keeps whole what a reader sees as one character: a letter with its combining marks, an emoji with its skin
/// tone or with those that a joiner binds to it, a flag. Each name is given by its characters, is counted by them, and
/// is cut at every length from none to more than it has, and shown in a box too narrow for it.
TEST_F(Names, ACutKeepsWholeWhatAReaderSeesAsOneCharacter) {
    const auto times = [](int count, std::vector<std::string> characters) {
        std::vector<std::string> all;
        for (int i = 0; i < count; ++i) all.insert(all.end(), characters.begin(), characters.end());
        return all;
    };
    const std::vector<std::string> names[] = {
        {"W", "O", "L", "F", "G", "A", "N", "G", "M", "A", "X", "I", "M", "I", "L", "I", "A", "N", "U", "S"},
        {"欧", "阳", "慕", "容", "司", "马", "上", "官", "诸", "葛", "夏", "侯", "皇", "甫", "尉", "迟"},
        times(10, {"😀"}),
        // Zoë Renée Hélène Noël, of letters and combining marks.
        {"Z",       "o", "e\u0308", " ", "R", "e", "n", "e\u0301", "e",       " ", "H",
         "e\u0301", "l", "e\u0300", "n", "e", " ", "N", "o",       "e\u0308", "l"},
        times(4, {"A\u0308", "\u1EA1\u0302", "o\u0323\u0302\u0301", "A\u0308"}),
        // Thumbs of five tones, and one without.
        {"👍🏻", "👍🏼", "👍🏽", "👍🏾", "👍🏿", "👍", "👍🏻", "👍🏼", "👍🏽",
         "👍🏾", "👍🏿"},
        // Families, and a couple, joined by U+200D; a heart drawn in colour.
        times(3, {"👨\u200D👩\u200D👧", "L", "i", "👩\u200D❤\uFE0F\u200D👨", "❤\uFE0F"}),
        // China, Britain, France, Japan: two letters each.
        times(3, {"🇨🇳", "🇬🇧", "🇫🇷", "🇯🇵"}),
        // U+FEFF and U+FFFE, each a character of its own, at the start and in the middle.
        {"\uFFFE", "😀", "😁", "😂", "😃", "😄", "😀", "😁", "😂", "😃", "😄"},
        {"\uFEFF", "😀", "😁", "x", "😂", "😃", "x", "😄", "😀", "x", "😁", "😂", "x"},
        times(10, {"😀", "\uFEFF", "\uFFFE"}),
    };
    for (const std::vector<std::string>& characters : names) {
        const std::size_t count = characters.size();
        std::string name;
        for (const std::string& one : characters) name += one;
        std::vector<std::string> cuts;  // by the characters kept, the whole name last
        for (std::size_t kept = 0; kept < count; ++kept) {
            std::string cut;
            for (std::size_t i = 0; i < (kept + 1) / 2; ++i) cut += characters[i];
            cut += "…";
            for (std::size_t i = count - kept / 2; i < count; ++i) cut += characters[i];
            cuts.push_back(cut);
        }
        cuts.push_back(name);
        EXPECT_EQ(characterCount(name), int(count)) << name;
        for (std::size_t kept = 0; kept <= count + 1; ++kept)
            EXPECT_EQ(cutName(name, int(kept)), cuts[std::min(kept, count)]) << name << " to " << kept;

        showName(field, name);
        const std::string shown = field->text();
        EXPECT_FALSE(field->overflows()) << shown;
        const auto at = std::ranges::find(cuts, shown);
        ASSERT_NE(at, cuts.end()) << shown << " is no cut of " << name;
        EXPECT_GT(at - cuts.begin(), 1) << shown;
        EXPECT_LT(at - cuts.begin(), std::ptrdiff_t(count)) << shown << " of a box too narrow for it";
    }
}

/// Letters that shrink to fit a name go no smaller than a readable size: a longer name is cut rather.
TEST_F(Names, ANameIsCutRatherThanShrunkPastReading) {
    field->setShrinkToFit(true);
    showName(field, "Golden Business Card");
    EXPECT_FALSE(field->overflows());
    EXPECT_GE(field->letterScale(), 0.8) << field->text();
    const std::string card = field->text();
    showName(field, "Golden Business Suit");
    EXPECT_NE(field->text(), card) << "two names that begin alike read apart";
}

/// A link answers with its event as written, a name in it escaped; its letters and its underline are those asked for.
TEST_F(Names, ALinkAnswersWithItsEventInTheLettersAskedFor) {
    field->setWidth(600);
    field->setTouchable(true);
    std::vector<std::string> events;
    field->linkActivated.connect(this, [&](const std::string& event) { events.push_back(event); });
    field->setMarkup("Go " +
                     linked("route-" + escapeMarkup("Ann's <b>"), lettered("there", {.size = 30, .bold = true})) +
                     " or " + linked("7", colored("here", 0x33FF00), {.underlined = false}) + lettered(" now", {}));
    ASSERT_EQ(field->text(), "Go there or here now");
    const TextFormat& there = field->formatAt(3);
    EXPECT_EQ(there.link, "event:route-Ann's <b>");
    EXPECT_TRUE(there.underline && there.bold);
    EXPECT_EQ(there.size, 30);
    const TextFormat& here = field->formatAt(12);
    EXPECT_EQ(here.link, "event:7");
    EXPECT_FALSE(here.underline);
    EXPECT_EQ(here.color, 0x33FF00u);
    EXPECT_EQ(field->formatAt(17).size, 20) << "no letters of its own: the field's";
    driver.tap("there");
    EXPECT_EQ(events, std::vector<std::string>{"route-Ann's <b>"});
}

}  // namespace
