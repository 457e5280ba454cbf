#include <fmt/format.h>

#include <functional>

#include "platform/Utf.h"
#include "platform/display/Bitmap.h"
#include "platform/text/Graphemes.h"
#include "platform/text/InputField.h"
#include "platform/text/LineBreaks.h"
#include "platform/text/Markup.h"
#include "platform/text/TextLayout.h"
#include "support/Rig.h"
#include "support/ThreadTime.h"

namespace {

Stage& stage() { return *Stage::instance(); }

TEST(Markup, UntidyMarkupStillGivesItsText) {
    const std::pair<const char*, const char*> cases[] = {
        {"<FONT  COLOR = \"#f00\" size='20'>a  b</font>", "a  b"},
        {"a<br>b<BR/>c\r\nd", "a\nb\nc\nd"},
        {"<p>a</p><p>b</p>", "a\nb"},
        {"</b>a<b>b<i>c</b>d", "abcd"},
        {"1 < 2 &lt; &#20013;&#x41; &bogus; &", "1 < 2 < 中A &bogus; &"},
        {"<a href='event:a>b'>c</a><img src='http://x/y.png'>", "c"},
        {"<font color='#f00>a", "a"},
        {"a<b", "a<b"},
    };
    for (const auto& [markup, text] : cases) EXPECT_EQ(Utf::toUtf8(parseMarkup(markup, {}).text()), text) << markup;

    const auto styled = parseMarkup("<FONT  COLOR = \"#ff0000\" size=+8><B>a</font>b", {});
    EXPECT_EQ(*styled.formatAt(0), (TextFormat{.size = 20, .color = 0xFF0000, .bold = true}));
    EXPECT_EQ(*styled.formatAt(1), TextFormat{});
}

TEST(Markup, ALinkReportsItsTextAndEscapedWordsStayWhole) {
    const std::string name = "<b>'Al\"&co";
    auto field = stage().add(make<TextField>());
    field->setWidth(400);
    field->setMarkup("plain <a href='event:" + escapeMarkup(name) + "'>" + escapeMarkup(name) + "</a>");
    std::vector<std::string> links;
    field->linkActivated.connect(forever, [&](const std::string& link) { links.push_back(link); });
    Driver().tap("plain");
    Driver().tap(name);
    EXPECT_THAT(links, testing::ElementsAre(name));
}

TEST(Text, SizesAreValidAtOnceAndFollowWrapAndAutoSize) {
    auto field = make<TextField>();
    field->setDefaultFormat({.size = 20, .leading = 5});
    field->setText("wrap this 中文 text");
    EXPECT_EQ(field->numLines(), 1);
    EXPECT_TRUE(field->overflows());
    field->setWordWrap(true);
    field->setAutoSize(AutoSize::Left);
    EXPECT_EQ(field->numLines(), 2);
    EXPECT_EQ(field->height(), 23 + 5 + 23 + 4);
    EXPECT_EQ(field->width(), 100);

    field->setAutoSize(AutoSize::Center);
    field->setWordWrap(false);
    field->setText("x");
    EXPECT_EQ(field->x() + field->width() / 2, 50);

    field->setAutoSize(AutoSize::None);
    field->setText("Collect");
    field->setWidth(field->textWidth() * 0.85);
    field->setShrinkToFit(true);
    EXPECT_FALSE(field->overflows());
}

TEST(Text, AFieldShrinksItsLettersNoFurtherThanItsSmallestStep) {
    struct Case {
        double share, scale;
        bool overflows;
    };
    // In a box that the word fits only at 0.7 of its size.
    for (const Case& one : {Case{0.7, 0.7, false}, Case{0.82, 0.82, true}, Case{0.8, 0.76, true}, Case{1, 0.94, true},
                            Case{0.5, 0.7, false}}) {
        SCOPED_TRACE(one.share);
        const auto field = make<TextField>();
        field->setText("Collect");
        field->setSize(field->textWidth() * 0.73 + TextField::gutter, 40);
        field->setShrinkToFit(true);
        field->setSmallestLetterScale(one.share);
        EXPECT_EQ(field->letterScale(), one.scale);
        EXPECT_EQ(field->overflows(), one.overflows);
    }
}

TEST(Text, AFarTooLongTextShrinksAtOnce) {
    std::string lines = "Attack+12";
    for (int line = 1; line < 120; ++line) lines += "\nAttack+12";
    const auto laidOut = [&](bool shrinks) {
        return [&, shrinks] {
            const auto field = make<TextField>();
            field->setSize(200, 60);
            field->setWordWrap(true);
            field->setShrinkToFit(shrinks);
            return timeOf([&] {
                field->setText(lines);
                field->numLines();
            });
        };
    };
    // Once to see that it does not fit and once at the last step, where each step took about nine times as long. The
    // two by turns, so that the machine's load weighs on both alike.
    const auto [shrunk, plain] = quickestByTurns(5, laidOut(true), laidOut(false));
    EXPECT_LT(shrunk, 6 * plain);
}

TEST(Text, ATextFarLongerThanItsBoxCanShowIsCutBeforeItIsLaidOut) {
    std::string lines = "Attack+12";
    for (int line = 1; line < 5000; ++line) lines += "\nAttack+12";
    const std::string wide(100'000, 'W');
    const auto field = [](const std::string& text, AutoSize autoSize, bool wraps) {
        auto one = make<TextField>();
        one->setSize(200, 60);
        one->setWordWrap(wraps);
        one->setAutoSize(autoSize);
        one->setText(text);
        return one;
    };
    // A box of fixed size lays out what two thousand pixels hold at the most, and keeps the whole text.
    const auto cut = field(lines, AutoSize::None, true);
    EXPECT_EQ(cut->text(), lines);
    EXPECT_GT(cut->numLines(), 2048 / 14);
    EXPECT_LT(cut->numLines(), 300);
    EXPECT_TRUE(cut->overflows());
    const auto line = field(wide, AutoSize::None, false);
    EXPECT_GT(line->textWidth(), 2048);
    EXPECT_LT(line->textWidth(), 100'000);
    // A box that takes the size of its text is never cut, nor is a box sized to its text afterwards while its text
    // fits what two thousand pixels hold.
    EXPECT_EQ(field(lines, AutoSize::Left, true)->numLines(), 5000);
    const auto tip = field(lines.substr(0, 100 * 10 - 1), AutoSize::None, true);
    EXPECT_EQ(tip->numLines(), 100);
    tip->setHeight(tip->textHeight());
    EXPECT_FALSE(tip->overflows());
}

/// A field that lays out its whole text, as one that the player types in does, and one that says how much of its
/// text it laid out.
struct WholeField : TextField {
    bool showsBeyondItsBox() const override { return true; }
};
struct CutField : TextField {
    int laidOut() const { return layout().lines().back().start + layout().lines().back().length; }
};

// Long texts from the server in boxes of fixed size: a box lays out little more than it shows, and shows the same
// letters, at the same step of shrinking, with the same sizes, as when the whole text is laid out.
TEST(Text, ATextCutToItsBoxShowsWhatTheWholeTextShows) {
    struct Case {
        const char* what;
        std::string markup;
        Size box;
        double size;
        bool wraps, shrinks;
        Align align = Align::Left;
        bool cut = true;
        double grownTo = 0;  // a height that the box takes once it has been drawn
    };
    const auto repeat = [](std::string_view part, int times) {
        std::string whole;
        for (int i = 0; i < times; ++i) whole += part;
        return whole;
    };
    std::string paragraphs = "<a href='event:first'>first</a> " + repeat("Merchant ", 40);
    for (int line = 1; line < 40; ++line) {
        paragraphs += "\n<a href='event:" + std::to_string(line) + "'>link" + std::to_string(line) + "</a> " +
                      repeat("Golden Dragon ", 20);
    }
    const Case cases[] = {
        {"a name", "<u><font color='#D37537'>" + repeat("商会", 300) + "</font></u>", {104, 18}, 13, false, true},
        {"a centred name", repeat("W", 600), {118, 32}, 20, false, false, Align::Center},
        {"words", repeat("Harbour of the Eastern Prosperity ", 90), {280, 90}, 13, true, true},
        {"Chinese words", repeat("商会", 1500), {400, 90}, 24, true, true},
        {"words in a box that grows",
         repeat("Harbour of the Eastern Prosperity ", 90),
         {280, 40},
         13,
         true,
         false,
         Align::Left,
         false,
         600},
        {"lines and links", paragraphs, {300, 100}, 16, false, true},
        {"joined emoji",
         repeat("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", 100),
         {200, 30},
         20,
         false,
         false,
         Align::Left,
         false},
        {"right to left", repeat("\u05E9\u05DC\u05D5\u05DD ", 200), {200, 30}, 20, false, true, Align::Left, false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        const auto setUp = [&](TextField& field) {
            field.setDefaultFormat({.size = one.size, .color = 0xFFFFFF, .align = one.align});
            field.setSize(one.box.width, one.box.height);
            field.setWordWrap(one.wraps);
            field.setShrinkToFit(one.shrinks);
            field.setMarkup(one.markup);
        };
        const auto cut = stage().add(make<CutField>());
        const auto whole = make<WholeField>();
        setUp(*cut);
        setUp(*whole);
        if (one.grownTo > 0) {
            Image(int(one.box.width), int(one.box.height)).draw(*cut);
            cut->setHeight(one.grownTo);
            whole->setHeight(one.grownTo);
        }
        const Size box{one.box.width, std::max(one.box.height, one.grownTo)};
        Image shown(int(box.width), int(box.height)), expected(int(box.width), int(box.height));
        shown.draw(*cut);
        expected.draw(*whole);
        int differ = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) differ += shown.pixel(x, y) != expected.pixel(x, y);
        }
        EXPECT_EQ(differ, 0);
        EXPECT_EQ(cut->laidOut() * 2 < cut->length(), one.cut) << cut->laidOut() << " of " << cut->length();
        EXPECT_EQ(std::tuple(cut->textWidth(), cut->textHeight(), cut->numLines(), cut->overflows()),
                  std::tuple(whole->textWidth(), whole->textHeight(), whole->numLines(), whole->overflows()));
        if (one.markup == paragraphs) {
            // Under the finger is the character of the whole text, beyond the lines that were cut short.
            std::vector<std::string> links;
            cut->linkActivated.connect(forever, [&](const std::string& link) { links.push_back(link); });
            Driver().tap("link2");
            EXPECT_THAT(links, testing::ElementsAre("2"));
        }
        cut->removeFromParent();
    }
}

// A label is laid out as it is set up and again as its box follows its text, and a screen shows the same name in
// several places: the paragraph shaped a moment ago is taken again, and must show as one shaped anew would, in the
// colour, letters and place of the field that takes it.
TEST(Text, AParagraphShapedBeforeShowsAsItsOwnFieldAsks) {
    std::string name;
    for (int i = 0; i < 300; ++i) name += "商会";
    name += " Golden Dragon";
    struct Look {
        Color color;
        bool underline;
        Align align;
    };
    const Look looks[] = {{0xFF0000, false, Align::Left},
                          {0x0000FF, false, Align::Left},
                          {0x0000FF, true, Align::Left},
                          {0x0000FF, false, Align::Center}};
    const auto drawn = [&](const Look& look) {
        const auto field = make<TextField>();
        field->setDefaultFormat({.size = 20, .color = look.color, .underline = look.underline, .align = look.align});
        field->setText(name);
        field->setAutoSize(look.align == Align::Center ? AutoSize::Center : AutoSize::Left);
        field->setWidth(field->textWidth() / 3);
        Image image(300, 30);
        image.draw(*field);
        std::vector<decltype(image.pixel(0, 0))> pixels;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) pixels.push_back(image.pixel(x, y));
        }
        return pixels;
    };
    const auto same = [](const auto& one, const auto& other) { return one == other; };
    // Each look first on its own, then after all the others have been laid out.
    std::vector<decltype(drawn(looks[0]))> alone;
    for (const Look& look : looks) {
        alone.push_back(drawn(look));
        for (int other = 0; other < 80; ++other) drawn({Color(other), false, Align::Right});
    }
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        for (const Look& before : looks) drawn(before);
        EXPECT_TRUE(same(drawn(looks[i]), alone[i])) << "look " << i;
    }
    EXPECT_FALSE(same(alone[0], alone[1]));
    EXPECT_FALSE(same(alone[1], alone[2]));
}

/// A field that wraps its text, and tells the text and the width of each line as it broke them.
struct BrokenField : TextField {
    struct Line {
        std::u16string text;  // without the blanks at its end
        bool endsWithBlank;
        double width;
    };
    std::vector<Line> lines() const {
        std::vector<Line> all;
        for (const auto& line : layout().lines()) {
            std::u16string text = content_.text().substr(std::size_t(line.start), std::size_t(line.length));
            const bool blank = !text.empty() && text.back() == u' ';
            while (!text.empty() && text.back() == u' ') text.pop_back();
            all.push_back({text, blank, line.box.width});
        }
        return all;
    }
    /// The first place between characters whose caret leads elsewhere, or -1: breaks of no width that go into the
    /// shaped text must not shift what the places name.
    int strayCaret() const {
        for (int place = 0; place <= length(); ++place) {
            const Rect caret = layout().caretAt(place);
            if (layout().positionAt({caret.x, caret.y + caret.height / 2}) != place) return place;
        }
        return -1;
    }
};

double widthOf(std::u16string_view text, int size) {
    const auto field = make<TextField>();
    field->setDefaultFormat({.size = double(size)});
    field->setAutoSize(AutoSize::Left);
    field->setText(Utf::toUtf8(text));
    return field->textWidth();
}

// Chinese and Latin, numbers, quotation marks and punctuation, wrapped at every width from a few letters to the whole:
// no line begins with a mark that closes nor ends with one that opens, none is wider than its box (but for the pixel
// of a last letter's ink that the toolkit counts), and a word is broken only where it is wider than a line with the
// marks that keep to it. The found soul's line of the tablet in a box about as narrow as the hunting window leaves it,
// and its English, break as the rules have it.
TEST(Text, LinesBreakByTheUnicodeRulesAndAStretchTooWideForALineBreaksAllTheSame) {
    struct Case {
        const char* text;
        int size;
        double width = 0;  // of the box, where the lines are given
        std::vector<const char*> lines = {};
    };
    const Case cases[] = {
        {"获得“Perseverance”，并开启了Entrepreneur", 16, 134, {"获得", "“Perseverance”，", "并开启了", "Entrepreneur"}},
        {"Got “Perseverance” and unlocked Entrepreneur",
         16,
         134,
         {"Got", "“Perseverance”", "and unlocked", "Entrepreneur"}},
        {"他说：“我们明天见！”然后，他走了。你好、世界！（括号里的话）和《书名号》。", 20},
        {"共获得1,000,000金币，经验+500，提升到Lv.13的“商会会长”称号。", 20},
        {"Got “Perseverance” and unlocked Entrepreneur, well done!", 16},
        {"获得“Supercalifragilisticexpialidocious”。", 16},
        {"“商会”“活动”“奖励”已发放……请查收——谢谢！", 20},
        {"http://www.example.com/path/to/the/page?query=1", 16},
    };
    constexpr std::u16string_view closing = u"，。、！？；：”’）》」』】〉…,.!?;:)%", opening = u"“‘（《「『【〈(";
    const auto isChinese = [](char16_t unit) { return unit >= 0x4E00 && unit <= 0x9FFF; };
    const auto isLetter = [](char16_t unit) { return unit < 0x80 && std::isalnum(unit); };
    for (const Case& one : cases) {
        const std::u16string text = Utf::toUtf16(one.text);
        const double whole = widthOf(text, one.size);
        int strayCaret = -1;
        const auto broken = [&](double width) {
            const auto field = make<BrokenField>();
            field->setDefaultFormat({.size = double(one.size)});
            field->setWordWrap(true);
            field->setWidth(width);
            field->setAutoSize(AutoSize::Left);
            field->setText(one.text);
            strayCaret = field->strayCaret();
            return field->lines();
        };
        if (one.width > 0) {
            std::vector<std::string> lines;
            for (const auto& line : broken(one.width)) lines.push_back(Utf::toUtf8(line.text));
            EXPECT_THAT(lines, testing::ElementsAreArray(one.lines)) << one.text;
        }
        // From the width of three Chinese characters that keep together, "号》。", as the narrowest box of text does.
        for (double width = 4 * one.size; width < whole + 2 * one.size; width += one.size / 4.0) {
            const double room = width - 2 * TextField::gutter;
            const auto lines = broken(width);
            const std::string what = std::string(one.text) + " in " + std::to_string(width);
            EXPECT_EQ(strayCaret, -1) << what;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const std::u16string& line = lines[i].text;
                ASSERT_FALSE(line.empty()) << what;
                EXPECT_LE(lines[i].width, room + 1) << what << ": " << Utf::toUtf8(line);
                EXPECT_EQ(closing.find(line.front()), closing.npos) << what << ": " << Utf::toUtf8(line);
                EXPECT_EQ(opening.find(line.back()), opening.npos) << what << ": " << Utf::toUtf8(line);
                if (i + 1 == lines.size() || lines[i].endsWithBlank || !isLetter(line.back()) ||
                    !isLetter(lines[i + 1].text.front()))
                    continue;
                // The word with its marks, as far as a blank or a Chinese character on each side.
                const auto outside = [&](char16_t unit) { return unit == u' ' || isChinese(unit); };
                const auto end = std::ranges::find_if(lines[i + 1].text, outside);
                const auto start = std::ranges::find_if(line.rbegin(), line.rend(), outside).base();
                const std::u16string word =
                    std::u16string(start, line.end()) + std::u16string(lines[i + 1].text.begin(), end);
                EXPECT_GT(widthOf(word, one.size), room) << what << ": " << Utf::toUtf8(word) << " is broken";
            }
        }
    }
}

// A server's text holds no control character but the line feed. One that would break a line (a form feed, a vertical
// tab, a carriage return, a next line, a line or paragraph separator) shows nothing and breaks nothing, so that no line
// begins with a closing mark behind it; a tab stays a blank, after which a line may end but not before such a mark.
TEST(Text, AControlCharacterOfTheServerBreaksNoLine) {
    const std::u16string plain = u"获得了商会会长的称号，并开启了新的活动。他说：“我们明天见”然后，他走了。";
    const auto broken = [](const std::u16string& text, double width) {
        const auto field = make<BrokenField>();
        field->setDefaultFormat({.size = 20});
        field->setWordWrap(true);
        field->setWidth(width);
        field->setAutoSize(AutoSize::Left);
        field->setText(Utf::toUtf8(text));
        return field->lines();
    };
    constexpr std::u16string_view marks = u"，。”";
    for (const char16_t control : {u'\f', u'\v', u'\r', u'\u0085', u'\u2028', u'\u2029', u'\t'}) {
        std::u16string text;
        for (const char16_t unit : plain)
            text += (marks.find(unit) != marks.npos ? std::u16string{control} : u"") + unit;
        for (double width = 80; width < widthOf(plain, 20) + 40; width += 5) {
            const auto lines = broken(text, width);
            const std::string what = "U+" + fmt::format("{:04X}", int(control)) + " in " + std::to_string(width);
            std::vector<std::u16string> shown;
            for (const auto& line : lines) {
                std::u16string visible = line.text;
                std::erase(visible, control);
                ASSERT_FALSE(visible.empty()) << what;
                EXPECT_EQ(marks.find(visible.front()), marks.npos) << what << ": " << Utf::toUtf8(visible);
                shown.push_back(visible);
            }
            if (control == u'\t') continue;
            std::vector<std::u16string> without;
            for (const auto& line : broken(plain, width)) without.push_back(line.text);
            EXPECT_EQ(shown, without) << what;
        }
    }
}

// A long list from the server in a box that takes its height: each band of the screen draws only its own lines.
TEST(Text, APictureOfPartOfATallTextDrawsOnlyTheLinesItHoldsAndLosesNoLetter) {
    const auto tall = [](int count) {
        std::string lines = "Attack+12 gjy";
        for (int line = 1; line < count; ++line) lines += "\nAttack+" + std::to_string(line) + " gjy";
        auto field = make<TextField>();
        field->setWidth(200);
        field->setWordWrap(true);
        field->setAutoSize(AutoSize::Left);
        field->setText(lines);
        return field;
    };
    const auto many = tall(1000);
    ASSERT_GT(many->height(), 5000);
    Image whole(200, int(many->height()));
    whole.draw(*many);
    const auto part = [](const TextField& field, int top) {
        auto picture = make<Image>(200, 37);
        picture->draw(field, Matrix{1, 0, 0, 1, 0, -double(top)});
        return picture;
    };
    for (const int top : {0, 5003, int(many->height()) - 37}) {
        const auto shown = part(*many, top);
        int differ = 0;
        for (int y = 0; y < 37; ++y) {
            for (int x = 0; x < 200; ++x) differ += shown->pixel(x, y) != whole.pixel(x, top + y);
        }
        EXPECT_EQ(differ, 0) << top;
    }
    // Each part lies far from the last, so that it is rastered anew, and each whole text is a new one; the two by
    // turns, so that the machine's load weighs on both alike.
    const auto longer = tall(4000);
    int turn = 0;
    const auto [parts, wholes] = quickestByTurns(
        5, [&] { return timeOf([&] { part(*longer, 300 + 2000 * turn++); }); },
        [&] {
            return timeOf([&] {
                const auto hundred = tall(100);
                Image(200, int(hundred->height())).draw(*hundred);
            });
        });
    // Drawing all four thousand lines, each cut away, took as long as a hundred laid out and drawn whole.
    EXPECT_LT(4 * parts, wholes);
}

// For a character that no font draws, the toolkit asks the font configuration about every fallback font in each new
// size and weight; the layout gives it the first font's box instead, which costs nothing.
TEST(Text, ACharacterThatNoFontDrawsIsTheFirstFontsBoxAndTheTextKeepsIt) {
    const auto picture = [](const std::string& text) {
        auto field = make<TextField>();
        field->setAutoSize(AutoSize::Left);
        field->setText(text);
        auto shown = make<Image>(120, 40);
        shown->draw(*field);
        return std::pair{field, shown};
    };
    const auto same = [](const Image& one, const Image& other) {
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                if (one.pixel(x, y) != other.pixel(x, y)) return false;
            }
        }
        return true;
    };
    const std::string box = "\u25A1", unassigned = "\u0378", beyondUnicode = "\xF4\x8F\xBF\xBF";  // U+10FFFF
    const auto [field, shown] = picture("a" + unassigned + "b");
    EXPECT_TRUE(same(*shown, *picture("a" + box + "b").second));
    EXPECT_EQ(field->text(), "a" + unassigned + "b");
    // Outside the first plane it takes two units, and two boxes keep the positions of what follows.
    EXPECT_TRUE(same(*picture("a" + beyondUnicode + "b").second, *picture("a" + box + box + "b").second));
    // A character of a fallback font keeps its own shape.
    EXPECT_FALSE(same(*picture("a\u0645b").second, *picture("a" + box + "b").second));
    // A control character from the server, a null or an escape, is a box too, but a form feed shows nothing.
    for (const std::string& control : {std::string(1, '\0'), std::string("\x1B"), std::string("\x01")}) {
        const auto [withControl, its] = picture("a" + control + "b");
        EXPECT_TRUE(same(*its, *picture("a" + box + "b").second)) << int(control[0]);
        EXPECT_EQ(withControl->text(), "a" + control + "b");
    }
    EXPECT_TRUE(same(*picture("a\fb").second, *picture("ab").second));
}

TEST(Text, LengthsCountUnitsOrGb2312Bytes) {
    EXPECT_EQ(Utf::length("a中😀"), 4);
    EXPECT_EQ(Utf::substr("a中文", 1, 1), "中");
    EXPECT_EQ(Utf::gb2312Length("a中😀"), 4);
}

/// A text of the server may begin with U+FEFF or U+FFFE, which is a character of the text like any other, never the
/// order of its bytes: the text keeps it at the start, in the middle and alone, as it is counted, cut, broken into
/// lines and laid out.
TEST(Text, AMarkOfTheByteOrderIsACharacterOfTheText) {
    for (const std::u16string mark : {u"\uFEFF", u"\uFFFE"}) {
        const std::string what = fmt::format("U+{:04X}", int(mark[0]));
        const std::u16string smiles = u"\U0001F600\U0001F601\U0001F602";
        for (const std::u16string& text : {mark + smiles, u"ab" + mark + smiles, mark}) {
            const std::string utf8 = Utf::toUtf8(text);
            EXPECT_EQ(Utf::toUtf16(utf8), text) << what;
            EXPECT_EQ(Utf::length(utf8), int(text.size())) << what;
            EXPECT_EQ(Utf::substr(utf8, 0, int(text.size()) - 1), Utf::toUtf8(text.substr(0, text.size() - 1))) << what;
        }
        EXPECT_EQ(Utf::gb2312Length(Utf::toUtf8(mark + u"ab")), 3) << what << ": a character that GB2312 lacks";
        // The line breaks: the mark keeps to the word after it, U+FEFF as a joiner, U+FFFE as a letter.
        EXPECT_THAT(LineBreaks::opportunities(mark + u"ab cd"), testing::ElementsAre(4, 6)) << what;
        EXPECT_THAT(LineBreaks::opportunities(mark), testing::ElementsAre(1)) << what;
        EXPECT_EQ(LineBreaks::lastBefore(mark + u"ab cd", 5), 4) << what;
        EXPECT_THAT(LineBreaks::unbreakable(Utf::toUtf8(mark + u"ab cd")),
                    testing::ElementsAre(Utf::toUtf8(mark + u"ab"), "cd"))
            << what;
        // A stretch too wide for its line that begins with the mark, after a blank, breaks between whole characters.
        const std::u16string wide = u"Go " + mark + smiles + smiles + smiles + smiles;
        const auto field = make<BrokenField>();
        field->setDefaultFormat({.size = 20});
        field->setWordWrap(true);
        field->setWidth(90);
        field->setAutoSize(AutoSize::Left);
        field->setText(Utf::toUtf8(wide));
        std::u16string joined;
        for (const auto& line : field->lines()) {
            ASSERT_FALSE(line.text.empty()) << what;
            EXPECT_FALSE(line.text.front() >= 0xDC00 && line.text.front() <= 0xDFFF) << what << " cut in a pair";
            joined += line.text + (line.endsWithBlank ? u" " : u"");
        }
        EXPECT_EQ(joined, wide) << what;
        EXPECT_GT(field->lines().size(), 2u) << what;
        // The layout: after the mark, at the start of the text and of its second paragraph, the emoji stand as they
        // do alone, and each place between characters has its own caret.
        const auto laidOut = [](const std::u16string& text) {
            const auto one = make<BrokenField>();
            one->setDefaultFormat({.size = 20});
            one->setAutoSize(AutoSize::Left);
            one->setText(Utf::toUtf8(text));
            return one;
        };
        const auto alone = laidOut(smiles);
        for (const std::u16string& text : {mark + smiles, u"ab\n" + mark + smiles}) {
            const auto marked = laidOut(text);
            EXPECT_EQ(marked->text(), Utf::toUtf8(text)) << what;
            const int start = int(text.size() - smiles.size());
            for (int end = 2; end <= int(smiles.size()); end += 2) {
                EXPECT_NEAR(marked->rangeBounds(start, start + end).width, alone->rangeBounds(0, end).width, 0.5)
                    << what << " to " << end;
            }
        }
    }
}

/// What reads as one character ends where its last mark, tone, joined emoji or flag letter does.
TEST(Text, ACharacterIsWhatAReaderSeesAsOne) {
    const struct {
        std::u16string text;
        std::vector<int> ends;
    } cases[] = {
        {u"", {}},
        {u"Ann", {1, 2, 3}},
        {u"欧阳", {1, 2}},
        {u"a😀", {1, 3}},
        {u"A\u0308e\u0301\u0323", {2, 5}},                                    // Ä, ệ of combining marks
        {u"\U0001F44D\U0001F3FD\U0001F44D", {4, 6}},                          // a thumb with its tone, one without
        {u"\U0001F468\u200D\U0001F469\u200D\U0001F467x", {8, 9}},             // a family of three joined
        {u"\U0001F1E8\U0001F1F3\U0001F1EC\U0001F1E7\U0001F1EB", {4, 8, 10}},  // two flags and a lone letter
        {u"\u2764\uFE0F\r\n", {2, 4}},                                        // a heart drawn in colour; a line's end
        // Neither U+FEFF nor U+FFFE is read as the order of the bytes, at the start, in the middle or alone.
        {u"\uFEFF\U0001F600x", {1, 3, 4}},
        {u"\uFFFE\U0001F600\U0001F601\U0001F602", {1, 3, 5, 7}},
        {u"a\uFEFF\U0001F600\uFFFEb", {1, 2, 4, 5, 6}},
        {u"\uFEFF", {1}},
        {u"\uFFFE", {1}},
    };
    for (const auto& one : cases) EXPECT_EQ(Graphemes::ends(one.text), one.ends) << Utf::toUtf8(one.text);
}

TEST(InputField, LimitsAndTheChangeSignalApplyToTypingOnly) {
    Driver driver;
    auto field = stage().add(make<InputField>());
    int edits = 0;
    field->edited.connect(forever, [&] { ++edits; });
    field->maxChars = 4;
    field->allowed = "0-9中^5";
    field->setText("any text at all");
    EXPECT_EQ(edits, 0);
    driver.tap(field);
    stage().pressKey({Key::Character, "a", false, true});
    driver.type("x1523\b\n");
    stage().inputText("", "zhong");
    EXPECT_EQ(field->text(), "12");
    stage().inputText("中中中");
    EXPECT_EQ(field->text(), "12中中");
    EXPECT_EQ(edits, 5);
    driver.tapAt({300, 300});
    EXPECT_EQ(stage().focus(), nullptr);
}

// What was typed last stays whole in the box while the field has the focus and after it has gone, whatever the
// alignment; a character is shown whole or not at all.
TEST(InputField, TheFieldFollowsTheCaretAndCutsNoLetter) {
    for (const Align align : {Align::Left, Align::Center, Align::Right}) {
        auto field = stage().add(make<InputField>(), {0, 0});
        field->setSize(120, 34);
        field->setDefaultFormat({.size = 24, .align = align});
        const auto check = [&](const std::string& when) {
            const int last = field->length() - 1;
            EXPECT_GE(field->rangeBounds(last, last + 1).x, TextField::gutter) << when << int(align);
            EXPECT_LE(field->rangeBounds(last, last + 1).right(), field->width()) << when << int(align);
            for (int i = 0; i < last; ++i) {
                const Rect letter = field->rangeBounds(i, i + 1);
                if (letter.right() > TextField::gutter) {
                    EXPECT_GE(letter.x, TextField::gutter - 0.01) << when << int(align) << " the first one shown";
                    break;
                }
            }
        };
        field->takeFocus();
        Driver().type("Wolfgang Amadeus Mozart");
        check("typing");
        Driver().type("\b\b");
        check("erasing");
        Driver().tapAt({500, 500});
        ASSERT_EQ(stage().focus(), nullptr);
        check("after the focus has gone");
        field->removeFromParent();
    }
}

TEST(InputField, TheClipboardCarriesASelectionButNeverAPassword) {
    auto plain = stage().add(make<InputField>()), secret = stage().add(make<InputField>(), {0, 200});
    secret->setPassword(true);
    plain->takeFocus();
    const auto shortcuts = [](std::string_view letters) {
        for (char letter : letters) stage().pressKey({Key::Character, {letter}, false, true});
    };
    Driver().type("abc");
    stage().pressKey({Key::Left, "", true});
    shortcuts("x");
    stage().pressKey({Key::Tab});
    shortcuts("vvac");
    EXPECT_THAT(Driver().texts(), testing::ElementsAre("ab", "**"));
    plain->takeFocus();
    shortcuts("v");
    EXPECT_EQ(plain->text(), "abc");
    // A selection that begins with U+FEFF carries it.
    plain->setText("\uFEFFab");
    shortcuts("ac");
    plain->setText("");
    shortcuts("v");
    EXPECT_EQ(plain->text(), "\uFEFFab");
}

}  // namespace
