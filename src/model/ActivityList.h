#pragma once

#include <algorithm>
#include <vector>

#include "platform/Held.h"

/// A list of timed events in the server's order. `Entry` is a record with `activityId` and `state`, or a `Ref` to one.
template <class Entry>
class ActivityList {
public:
    const std::vector<Entry>& activityArr() const { return entries_; }

    /// Replaces every event of that id; an event of a new id is not added.
    void updateOneActivity(Entry update) {
        for (Entry& entry : entries_) {
            if (recordOf(entry).activityId == recordOf(update).activityId) entry = update;
        }
    }
    /// Null when no event has the id.
    const auto* getOneActivity(int activityId) const {
        const auto found = std::find_if(entries_.begin(), entries_.end(),
                                        [&](const Entry& entry) { return recordOf(entry).activityId == activityId; });
        return found == entries_.end() ? nullptr : &recordOf(*found);
    }
    /// Whether some event is running.
    bool showOrHideMainSceneActivityEffect() const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [](const Entry& entry) { return isRunning(recordOf(entry).state); });
    }
    static constexpr bool isRunning(int state) { return state == 1 || state == 2; }

protected:
    std::vector<Entry> entries_;

private:
    template <class Record>
    static const Record& recordOf(const Record& record) {
        return record;
    }
    template <class Record>
    static const Record& recordOf(const Ref<Record>& record) {
        return *record;
    }
    template <class Record>
    static const Record& recordOf(const Held<Record>& record) {
        return *record;
    }
};
