#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/Lookup.h"
#include "platform/Held.h"

/// A stable sort of `list` by the falling `key(element)`, which is found once for each element: finding a rank may
/// search a long list (the members of a formation), which a comparison would do again each time.
template <class Element, class Key>
void sortByFallingKey(std::vector<Element>& list, Key key) {
    using Value = std::decay_t<std::invoke_result_t<Key&, const Element&>>;
    std::vector<std::pair<Value, std::size_t>> keyed;
    keyed.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) keyed.emplace_back(std::invoke(key, std::as_const(list[i])), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Element> sorted;
    sorted.reserve(list.size());
    for (const auto& [value, index] : keyed) sorted.push_back(std::move(list[index]));
    list = std::move(sorted);
}

/// Records by id, and their ids in display order. Every record stands in the order exactly once.
template <class Id, class Record>
class Roster {
public:
    const std::map<Id, Held<Record>>& records() const { return records_; }
    const std::vector<Id>& ids() const { return ids_; }
    int size() const { return int(ids_.size()); }
    Ref<const Record> find(const Id& id) const {
        const auto found = records_.find(id);
        return found == records_.end() ? nullptr : Ref<const Record>(found->second);
    }
    Ref<Record> find(const Id& id) {
        const auto found = records_.find(id);
        return found == records_.end() ? nullptr : Ref<Record>(found->second);
    }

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
        sortByFallingKey(ids_, [&](const Id& id) { return rank(*records_.at(id)); });
    }

private:
    std::map<Id, Held<Record>> records_;
    std::vector<Id> ids_;
};
