#pragma once

#include <optional>

/// The value under a key, or an empty one: an empty `Ref`, an empty list.
template <class Map>
typename Map::mapped_type valueAt(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

template <class Map>
std::optional<typename Map::mapped_type> optionalAt(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

/// The stored value itself, or null.
template <class Map>
auto* pointerAt(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}
