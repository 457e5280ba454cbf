#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "model/Lookup.h"
#include "platform/Ref.h"

/// Records by id, and their ids in display order. Every record stands in the order exactly once.
template <class Id, class Record>
class Roster {
public:
    const std::map<Id, Ref<Record>>& records() const { return records_; }
    const std::vector<Id>& ids() const { return ids_; }
    int size() const { return int(ids_.size()); }
    Ref<Record> find(const Id& id) const { return valueAt(records_, id); }

    /// A new id goes to the end; a held one keeps its place.
    void put(const Id& id, Record* record) {
        if (records_.insert_or_assign(id, record).second) ids_.push_back(id);
    }
    void remove(Id id) {
        records_.erase(id);
        std::erase(ids_, id);
    }
    /// Does nothing for an id that is not held.
    void swapWithFirst(const Id& id) {
        if (records_.contains(id)) std::iter_swap(ids_.begin(), std::find(ids_.begin(), ids_.end(), id));
    }
    void clear() {
        records_.clear();
        ids_.clear();
    }
    /// A stable sort by the falling `rank(record)`.
    template <class Rank>
    void sortDescending(Rank rank) {
        std::stable_sort(ids_.begin(), ids_.end(),
                         [&](const Id& a, const Id& b) { return rank(*records_.at(a)) > rank(*records_.at(b)); });
    }

private:
    std::map<Id, Ref<Record>> records_;
    std::vector<Id> ids_;
};
