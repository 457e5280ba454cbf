/*
 * Makes up field values and list lengths while a message walks its own layout through the wire.
 * Every choice draws from one generator, so a seed repeats its values only while the draws keep
 * their number and order; an extra draw shifts all that follow. sample() resets the list counter
 * and the huge list's allowance but not the generator, so successive samples go on from where the
 * last one stopped.
 */
#include "support/SampleWire.h"

#include <limits>
#include <string>
#include <vector>

#include "utils/StringUtil.h"

namespace {

constexpr u32 largestTameNumber = 9;
constexpr u32 minute = 60'000, hour = 3'600'000;  // milliseconds
constexpr std::size_t longTextSize = 300;
constexpr std::size_t shortestHugeList = 1500;
constexpr int deepestNesting = 200;

/// Texts that a hostile server or another player's crafted words might hold: extremes, mark-up, format fields,
/// players' links, broken encodings, paths and addresses.
std::vector<std::string> wildTexts() {
    // The length is given because the string would otherwise end at the NUL.
    const std::string nul("a\0b", 3);
    return {"",
            " ",
            "-1",
            "99999999999999999999",
            "{0}{1}%s",
            "{",
            "[{\"a\":",
            "a-b:c,d|e\n",
            "<font color='#F00'><b>&",
            "20000-",
            "20000--",
            "10000-1-",
            "event:",
            "event:20000-1-<b>",
            "\xC3\x28",
            "\xFF\xFE\xFD",
            "\xE6\x88",
            "\xED\xA0\x80",
            "a\xED\xBF\xBF"
            "b",
            nul,
            "../../up",
            "/etc/hosts",
            "a/../../b",
            "..\\..\\up",
            "C:\\Windows\\win.ini",
            "C:/up",
            "%2e%2e/%2e%2e/up",
            "%2E%2E%5Cup",
            "file:///etc/hosts",
            "http://example.invalid/a",
            "&#x10FFFF;",
            "&#0;",
            "&#xD800;",
            "&#99999999999;&#x;&;&amp",
            "商会😀",
            std::string(longTextSize, 'W'),
            std::string(longTextSize + 1, 'W'),
            StringUtil::repeat("商会", int(longTextSize)),
            StringUtil::repeat("<b>", deepestNesting) + "deep" + StringUtil::repeat("</b>", deepestNesting),
            StringUtil::repeat("<font size='99'><a href='event:1'>", deepestNesting) + "open"};
}

}  // namespace

// The standard distributions differ between libraries; a remainder gives the same values everywhere.
template <class T>
T SampleWire::oneOf(std::initializer_list<T> choices) {
    // The list must not be empty, as the remainder would divide by zero.
    return choices.begin()[random_() % choices.size()];
}

template <class T>
T SampleWire::number() {
    using Limits = std::numeric_limits<T>;
    // Lasting takes the minimum as doubles before the cast, so narrow types get their maximum: s8
    // gives 127, while s32 gives 60,000 to 3,599,999.
    switch (values_) {
        case Values::Tame:
        case Values::Long: return T(1 + random_() % largestTameNumber);
        case Values::Ones: return T(1);
        case Values::Lasting:
            return T(std::min<double>(double(Limits::max()), minute + double(random_() % (hour - minute))));
        case Values::Wild: break;
    }
    const T tame = T(1 + random_() % largestTameNumber);
    constexpr T max = Limits::max();
    // The two quotients are the least that overflow when scaled up again: for s32, 2147484 times
    // 1000 is 2147484000, just above 2147483647. In unsigned types T(-1) is the maximum.
    return oneOf<T>({0, 1, T(-1), T(-2), tame, Limits::lowest(), max, T(max - 1), T(max / 1000 + 1), T(max / 100 + 1),
                     T(random_())});
}

std::size_t SampleWire::count(std::size_t, Count) {
    // With longList_ 2 the third list gets 64 entries and the others one. An index past the last
    // list leaves all of them short.
    if (values_ == Values::Long) return listsCarried_++ == longList_ ? longListLength : 1;
    ++listsCarried_;
    // The allowance is set for Wild alone, and the test of it comes first, so other modes spend no
    // draw here.
    if (hugeListLeft_ && random_() % 6 == 0) {
        hugeListLeft_ = false;
        // Past the tables that screens keep of a few hundred, or of thousands.
        return random_() % 2 ? 300 + random_() % 700 : shortestHugeList + random_() % shortestHugeList;
    }
    // Sizes just past the fixed tables of screens' rows, cells and slots.
    return values_ == Values::Wild ? oneOf<std::size_t>({0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 16, 20, 25, 33, 64})
                                   : oneOf<std::size_t>({2, 3});
}

void SampleWire::carry(s8& value) { value = number<s8>(); }
void SampleWire::carry(s16& value) { value = number<s16>(); }
void SampleWire::carry(u16& value) { value = number<u16>(); }
void SampleWire::carry(s32& value) { value = number<s32>(); }
// Drawn unsigned so that Wild reaches all 64 bits; a plain draw of the generator fills just the
// lower 32.
void SampleWire::carry(Long& value) { value = Long(number<u64>()); }

void SampleWire::carry(f32& value) {
    using Limits = std::numeric_limits<f32>;
    value = number<f32>();
    if (values_ == Values::Wild) {
        // Adds what integers cannot hold: NaN, infinities and subnormals such as 1e-40.
        value = oneOf({value, Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), 1e30F, -1e30F,
                       Limits::denorm_min(), -Limits::denorm_min(), 1e-40F});
    }
}

void SampleWire::carry(std::string& value) {
    static const std::vector<std::string> wild = wildTexts();
    if (values_ == Values::Wild) {
        value = wild[random_() % wild.size()];
    } else {
        value = oneOf<const char*>({"Amber", "Birch", "Cedar", "Delta", "Ember", "Flint"});
    }
}

std::size_t SampleWire::wildTextCount() { return wildTexts().size(); }
