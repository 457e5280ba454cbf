/*
 * Turns counts of seconds or milliseconds into short texts, either as clock digits or with unit
 * words from tr. Larger units are divided off first and the remainder goes to the smaller ones.
 * Only getMonthToTimeString reads the clock; the others depend on their argument and the words
 * alone.
 */
#include "utils/TimeString.h"

#include <fmt/format.h>
#include <cmath>
#include <ctime>

#include "lang/Texts.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"

namespace TimeString {
namespace {

constexpr int minute = 60, hour = 60 * minute, day = 24 * hour;

std::string days(int count) { return std::to_string(count) + tr(319); }    // Day
std::string hours(int count) { return std::to_string(count) + tr(352); }   // hr
std::string minutes(int count) { return std::to_string(count) + tr(72); }  // Min
std::string secs(int count) { return std::to_string(count) + tr(199); }    // Sec

}  // namespace

std::string getTimeFormat(int seconds) {
    // Hours are not wrapped into days: 90000 seconds give "25:00:00".
    return seconds < 1 ? "0" : fmt::format("{:02}:{}", seconds / hour, getMinuteTimeFormat(seconds));
}

std::string getMinuteTimeFormat(int seconds) {
    seconds = std::max(0, seconds);
    return fmt::format("{:02}:{:02}", seconds % hour / minute, seconds % minute);
}

std::string getTimeString(int seconds) {
    // The tests look at the whole count, so a zero in the middle is shown: 3603 gives
    // "1hr0Min3Sec".
    return (seconds >= hour ? hours(seconds / hour) : "") +
           (seconds >= minute ? minutes(seconds % hour / minute) : "") + secs(std::max(0, seconds) % minute);
}

std::string getDayTimeString(int seconds) {
    return (seconds >= day ? days(seconds / day) : "") + (seconds >= hour ? hours(seconds % day / hour) : "") +
           (seconds >= minute ? minutes(seconds % hour / minute) : "");
}

std::string getCertainTime(int milliseconds) {
    const int seconds = toInt(std::ceil(std::max(0, milliseconds) / 1000.0));
    // From half a unit on, the larger unit is used and halves go up: 1800 seconds are 1 hour and
    // 5400 are 2, while 1799 give 30 minutes.
    if (seconds >= hour / 2) return hours((seconds + hour / 2) / hour);
    if (seconds >= minute / 2) return std::to_string((seconds + minute / 2) / minute) + tr(79);  // Min
    return secs(seconds);
}

std::string getMonthToTimeString(int seconds) {
    const std::time_t now = Clock::wallTime() / 1000;
    std::tm then{};
    localtime_r(&now, &then);
    // Part minutes are dropped. The field may pass 59 until timegm carries it: 12-31 23:50 plus
    // 1200 seconds holds 70 minutes and becomes "1-1 0:10".
    then.tm_min += std::max(0, seconds) / minute;
    timegm(&then);  // only carries the minutes through the calendar
    return fmt::format("{}-{} {}:{:02}", then.tm_mon + 1, then.tm_mday, then.tm_hour, then.tm_min);
}

}  // namespace TimeString
