#pragma once

#include <string>

/// Durations as screens show them. A negative count shows as 0 does.
namespace TimeString {

/// "01:02:05"; just "0" for no time.
std::string getTimeFormat(int seconds);
/// "02:05": the hours are dropped.
std::string getMinuteTimeFormat(int seconds);
/// "1hr5Min3Sec"
std::string getTimeString(int seconds);
/// "1Day1hr1Min"; empty below a minute.
std::string getDayTimeString(int seconds);
/// One rounded number of hours, minutes or seconds.
std::string getCertainTime(int milliseconds);
/// The local time that lies so far ahead, as "12-31 8:05".
std::string getMonthToTimeString(int seconds);

}  // namespace TimeString
