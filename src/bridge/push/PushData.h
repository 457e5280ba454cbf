#pragma once

#include <optional>
#include <string>

#include "platform/Numbers.h"

/// One reminder of the push schedule.
struct PushData {
    struct Firing {
        std::string_view kind;  // "Daily", "Weekly" or "Monthly"
        s64 moment;             // seconds since 1970
    };

    /// When it is next due, seen from `now` in milliseconds since 1970; never, when `time` is malformed.
    std::optional<Firing> nextFiring(s64 now) const;

    int id = 0;
    std::string time;  // "K:MM-DD-hh-mm-ss" in local time; K is 0 daily, 1 weekly on that date's weekday, 2 monthly
    std::string msg, actionmsg, props;
};
