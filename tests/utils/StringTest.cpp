/*
 * Checks the text helpers: formatting, amounts, joined phrases, player links, width cuts,
 * durations and inflating. Most tests are tables of input and expected output, walked by a loop or
 * by one shared helper. The language, the time zone and the wall clock are state outside the
 * tables, so a test sets them before it builds the rows that depend on them.
 */
#define ZLIB_CONST
#include <zlib.h>

#include "lang/LocalManager.h"
#include "lang/Texts.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "support/Rig.h"
#include "utils/ByteArrayUtil.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "utils/TimeString.h"

namespace {

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

// The caller evaluates the whole table before the first comparison, so a change of language or
// clock must come before the call, not between rows. A row that differs does not stop the ones
// after it.
void expectAll(Cases cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

void useUtc() {
    // setenv must not run while another thread reads the environment, so the start work is awaited
    // first. tzset then makes the local time functions take up the new zone.
    Platform::awaitStartWork();
    setenv("TZ", "UTC", 1);
    tzset();
}

TEST(StringUtil, FormatFillsEachFormAndNeverScansWhatItInserted) {
    using StringUtil::format;
    useUtc();
    // Long(1, 0) is a high word of 1 over a low word of 0, hence 2^32. An inserted "{1}" stays as
    // text, 1.125 rounds up to 1.13, and padding counts characters: "中" gets two blanks to reach
    // 3. substr counts bytes, and 12 of them end just after the first digit of the last field. The
    // date is 13:05, which hh shows as 01. Forms that have no argument or do not suit it stay as
    // written.
    expectAll({{format("{1} {0} {1}", 2.5, Long(1, 0)), "4294967296 2.5 4294967296"},
               {format("{0} has {1}", "{1}{1,999999999}", 7), "{1}{1,999999999} has 7"},
               {format("{0.2}|{1,3}|{0,999999999}", 1.125, "中").substr(0, 12), "1.13|中  |1"},
               {format("{0:yyyy-MM-dd hh:mm.llll}", Date{1709211905007}), "2024-02-29 01:05.0007"},
               {format("{{0}} {x} {2} {0:yy} {", 1), "{1} {x} {2} {0:yy} {"}});
}

TEST(StringUtil, AmountsAndNamesFollowTheLanguage) {
    using namespace StringUtil;
    // From 100000 on, amounts are counted in whole ten thousands: 123456 holds 12 of them, shown
    // as 120K in English and as 12万 in Chinese below. INT_MIN is there because its magnitude does
    // not fit an int. Equipment levels past 10 show as stars, so 20 gives 10 and 15 gives 5. The
    // path with a dot in its folder shows that only the file name is replaced.
    expectAll({{getMoneyString(-100), "-100"},
               {getMoneyString(INT_MIN), "-2,147,483,648"},
               {getMoneyString(99999), "99,999"},
               {getMoneyString(123456), "120K"},
               {getMoneyString(99999999), "9,9990K"},
               {getMoneyString(100000000), "100M"},
               {getEquipLevelName(20), "Upgrade 10 Star"},
               {getAttrNameByKey(415), ""},
               {getColorName(9), "Black"},
               {hardWordBreak("一二三", 2, "|"), "一二|三"},
               {getDefaultImgPath("a.b/c/5.png"), "a.b/c/Default.png"}});
    LocalManager::setLanguageType("CN");
    expectAll({{getMoneyString(123456), "12万"}, {getEquipLevelName(15), "进阶5星"}, {getMoneyTypeName(9), "幸运值"}});
}

TEST(Joins, EnglishPutsAColonACommaAndABlankWhereChineseJoinsFullWidthOrSideBySide) {
    using namespace Joins;
    const std::vector<std::string> servers{"S1 Harbour", "S2 {0}", "S3"};
    // A lambda rather than a finished list, because tr and the joins read the language at the
    // moment of the call; the same phrases are built anew after each switch.
    const auto joins = [&] {
        return std::vector<std::string>{captioned("Lv", "13"),
                                        caption("Price"),
                                        caption("Time", "："),
                                        caption("Time", ": "),
                                        listed(servers),
                                        listed("a", ""),
                                        words("Morgan", "Lv.13"),
                                        lineJoin(),
                                        listed({}),
                                        captioned("", ""),
                                        words("Heaven", ""),
                                        words(tr(127), "Charm"),
                                        words(tr(20231), "1200"),
                                        gapped(tr(444), StringUtil::getEquipLevelName(11)),
                                        range("30", "90"),
                                        words(tr(113), "200") + " " + tr(388),
                                        level(30),
                                        levelAndStars(tr(10192), "5", "3", tr(10193))};
    };
    LocalManager::setLanguageType("EN");
    // An empty part takes its joiner with it in a list or between words, but a caption keeps its
    // colon even with nothing around it. "{0}" in a server's name is not filled in.
    EXPECT_EQ(joins(),
              (std::vector<std::string>{"Lv: 13", "Price:", "Time:", "Time: ", "S1 Harbour, S2 {0}, S3", "a",
                                        "Morgan Lv.13", ", ", "", ": ", "Heaven", "Skill: Charm", "Pts: 1200",
                                        "Lv Upgrade 1 Star", "30-90", "Cost 200 Practice", "30", "Lv5 3 Star"}));
    LocalManager::setLanguageType("CN");
    // A caption's full-width colon, narrowed in English, stays here, while a ": " that was passed
    // in is the same in both languages.
    EXPECT_EQ(joins(), (std::vector<std::string>{"Lv：13", "Price：", "Time：", "Time: ", "S1 Harbour，S2 {0}，S3", "a",
                                                 "MorganLv.13", "，", "", "：", "Heaven", "技能:Charm", "积分：1200",
                                                 "等级  进阶1星", "30`90", "花费200 阅历", "30级", "等级5 3星级"}));
    // U+2060 is a joiner of no width that forbids a line break; in the next case the blank itself
    // becomes a no-break space, U+00A0.
    EXPECT_EQ(unbroken("15万金币"), "15\u2060万\u2060金\u2060币") << "no break within the amount";
    EXPECT_EQ(unbroken("5000 Gold"), "5000\u00A0Gold");
    EXPECT_EQ(unbroken("Lv.13"), "Lv.\u206013") << "no break within a level";
    EXPECT_EQ(unbroken("9.5K"), "9.5K");
}

TEST(StringUtil, APlayerLinksNameIsAllAfterTheDashThatEndsItsId) {
    // The code must be exactly 20000, so 10000 and 200000 are refused. The second dash is
    // required, but the id before it and the name after it may be empty, and later dashes belong
    // to the name.
    const std::initializer_list<std::pair<std::string, std::optional<std::string>>> cases{
        {"20000-7a-Bob", "7a Bob"},    {"20000-7a-Jean-Luc", "7a Jean-Luc"}, {"20000-7a-", "7a "},
        {"20000--Bob", " Bob"},        {"20000-7a", std::nullopt},           {"20000", std::nullopt},
        {"10000-7-Bob", std::nullopt}, {"200000-7a-Bob", std::nullopt},
    };
    // A record's link: the id as `Long::toHex` writes it, then the name.
    const std::initializer_list<std::pair<std::string, std::optional<std::string>>> records{
        {"3e80000002a-Bob", "3e80000002a Bob"}, {"00000002a-Jean-Luc", "00000002a Jean-Luc"},
        {"00000002a-", "00000002a "},           {"0000002a-Bob", std::nullopt},
        {"00000002g-Bob", std::nullopt},        {"00000002a", std::nullopt},
    };
    // One reader takes both forms. A record's id is the high word in hex followed by eight digits
    // of the low one, 3e8 and 0000002a for instance, so nine digits are the fewest: eight are
    // refused, and so is a "g".
    for (const auto* table : {&cases, &records}) {
        for (const auto& [code, expected] : *table) {
            const auto link = StringUtil::readPlayerLink(code);
            EXPECT_EQ(link ? std::optional(link->id + " " + link->name) : std::nullopt, expected) << code;
        }
    }
}

TEST(StringUtil, AWidthCutStopsBeforeTheCharacterThatPassesAndKeepsSurrogatePairsWhole) {
    // Under this rule characters from 1001 on count double, so four of "я" (1103) fill 8. The last
    // character may also pass the limit: "中" after seven letters ends at 9 and is kept, but a
    // surrogate pair there is dropped whole.
    const StringUtil::WidthRule whisper{.wideFrom = 1001, .lastMayPass = true};
    const std::initializer_list<std::tuple<std::string, int, StringUtil::WidthRule, std::string>> cases{
        {"abcdefghij", 8, {}, "abcdefgh"},
        {"abcdefgh", 8, {}, "abcdefgh"},
        {"ab中文中文", 8, {}, "ab中文中"},
        {"abcdefg中", 8, {}, "abcdefg"},
        {"abcdefg中x", 8, whisper, "abcdefg中"},
        {"яяяяя", 8, {}, "яяяяя"},  // U+044F counts once but for the whisper
        {"яяяяя", 8, whisper, "яяяя"},
        {"abcdefg😀", 8, {}, "abcdefg"},  // the pair would end at 9
        {"abcdefg😀x", 8, whisper, "abcdefg"},
        {"abcdef😀x", 8, {}, "abcdef😀"},
        {"", 8, {}, ""},
    };
    for (const auto& [text, most, rule, expected] : cases)
        EXPECT_EQ(StringUtil::cutToWidth(text, most, rule), expected) << text;
}

TEST(TimeString, DurationsShowTheirUnits) {
    using namespace TimeString;
    useUtc();
    // One minute before a leap day: 179 seconds later it is 0:01 on 2-29.
    Clock::setWallTime(1709164740000);  // 2024-02-28 23:59
    // The hours of 360125 seconds run past a day as 100, while the minute form drops the hour of
    // 3725. The day form leaves out seconds, so 59 gives nothing. getCertainTime takes
    // milliseconds and shows one rounded unit: half an hour already reads as 1hr, a second less as
    // 30Min, and 1 ms as 1Sec.
    expectAll({{getTimeFormat(0), "0"},
               {getTimeFormat(360125), "100:02:05"},
               {getMinuteTimeFormat(3725), "02:05"},
               {getTimeString(3600), "1hr0Min0Sec"},
               {getDayTimeString(59), ""},
               {getDayTimeString(86461), "1Day0hr1Min"},
               {getCertainTime(1800000), "1hr"},
               {getCertainTime(1799000), "30Min"},
               {getCertainTime(29000), "29Sec"},
               {getCertainTime(1), "1Sec"},
               {getMonthToTimeString(179), "2-29 0:01"}});
}

TEST(ByteArrayUtil, InflatesUpToItsLimitAndRefusesDamage) {
    const auto deflated = [](const std::string& text) {
        // compress needs room for the worst case and writes the real length back into size;
        // without the resize below, unused bytes would follow the stream.
        uLongf size = compressBound(text.size());
        std::vector<s8> bytes(size);
        compress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                 text.size());
        bytes.resize(size);
        return bytes;
    };
    using ByteArrayUtil::UnCompressToString, ByteArrayUtil::largestInflated;
    auto bytes = deflated("战报");
    EXPECT_EQ(UnCompressToString(bytes), "战报");
    // A zlib stream ends in a checksum of four bytes, so losing one leaves it incomplete even
    // though the text's own data is all there.
    bytes.pop_back();
    EXPECT_THROW(UnCompressToString(bytes), std::runtime_error);
    // The limit is inclusive: exactly this many bytes inflate, and one more throws.
    EXPECT_EQ(UnCompressToString(deflated(std::string(largestInflated, 'x'))).size(), largestInflated);
    EXPECT_THROW(UnCompressToString(deflated(std::string(largestInflated + 1, 'x'))), std::runtime_error);
}

}  // namespace
