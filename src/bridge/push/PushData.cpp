/*
 * Works out when a reminder is next due from its text rule and the current local time. parseRule
 * splits the text into six numbers; nextFiring builds the moment in the current day, week or month
 * and takes the following one when that has passed. The calendar steps lean on mktime, which
 * normalises dates such as day 0 or 35.
 */
#include "bridge/push/PushData.h"

#include <array>
#include <cmath>
#include <ctime>

#include "utils/StringUtil.h"

namespace {

enum Kind { Daily, Weekly, Monthly };
constexpr int daysInWeek = 7;
constexpr double largestField = 9999;  // keeps the calendar's arithmetic far from overflowing

struct Rule {
    int kind, month, day, hour, minute, second;
};

// "1:03-05-18-30-00" becomes kind 1, month 3, day 5, 18:30:00. Pieces after the sixth are ignored.
std::optional<Rule> parseRule(const std::string& time) {
    const auto colon = time.find(':');
    if (colon == std::string::npos) return std::nullopt;
    std::vector<std::string> pieces = StringUtil::split(time.substr(colon + 1), '-');
    pieces.insert(pieces.begin(), time.substr(0, colon));

    std::array<int, 6> numbers{};
    if (pieces.size() < numbers.size()) return std::nullopt;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The comparison is negated so that NaN, for which it is false, is refused too.
        if (StringUtil::strip(pieces[i]).empty() || !(std::abs(toReal(pieces[i])) <= largestField)) return std::nullopt;
        numbers[i] = toInt(pieces[i]);
    }
    return Rule{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
}

/// A local time; a month (from 0) or a day beyond its range rolls over.
std::tm localTime(int yearsSince1900, int month, int day, int hour, int minute = 0, int second = 0) {
    std::tm time{};
    time.tm_year = yearsSince1900;
    time.tm_mon = month;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    // Lets mktime decide whether summer time applies on that date.
    time.tm_isdst = -1;
    // Also fills in tm_wday, which daysSinceMonday reads.
    std::mktime(&time);
    return time;
}

// tm_wday counts from Sunday as 0, so Sunday gives 6 and Monday 0.
int daysSinceMonday(const std::tm& date) { return (date.tm_wday + daysInWeek - 1) % daysInWeek; }

}  // namespace

std::optional<PushData::Firing> PushData::nextFiring(s64 now) const {
    const auto rule = parseRule(time);
    if (!rule) return std::nullopt;

    const std::time_t nowSeconds = now / 1000;
    const std::tm today = *std::localtime(&nowSeconds);
    const auto on = [&](int monthsAhead, int day) -> s64 {
        std::tm due = localTime(today.tm_year, today.tm_mon + monthsAhead, day, rule->hour, rule->minute, rule->second);
        return std::mktime(&due);
    };
    const auto firstToCome = [now](s64 first, s64 second) { return now > first * 1000 ? second : first; };

    switch (rule->kind) {
        case Daily: return Firing{"Daily", on(0, today.tm_mday + (on(0, today.tm_mday) < nowSeconds ? 1 : 0))};
        case Weekly: {
            constexpr int noon = 12;
            const std::tm reference = localTime(today.tm_year, rule->month - 1, rule->day, noon);
            // Moves the weekday that the date has in the current year into the present
            // Monday-to-Sunday week. On Thursday the 15th, with a Tuesday date, 15 + 1 - 3 gives
            // the 13th; that has passed, so the 20th is taken.
            const int day = today.tm_mday + daysSinceMonday(reference) - daysSinceMonday(today);
            return Firing{"Weekly", firstToCome(on(0, day), on(0, day + daysInWeek))};
        }
        case Monthly: return Firing{"Monthly", firstToCome(on(0, rule->day), on(1, rule->day))};
        default: return std::nullopt;
    }
}
