/*
 * Loads a two-level map of strings from one JSON file on construction; later changes to `records`
 * stay in memory until `flush` writes the whole map.
 */
#include "platform/io/RecordStore.h"

#include <nlohmann/json.hpp>

#include "platform/io/Files.h"

RecordStore::RecordStore(const std::string& name) : path_("records/" + name + ".json") {
    const auto bytes = Files::storage().read(path_);
    try {
        if (bytes) nlohmann::json::parse(bytes->text()).get_to(records);
    } catch (const nlohmann::json::exception&) {
        records.clear();
    }
}

bool RecordStore::flush() const {
    // Bytes that are not valid UTF-8 become U+FFFD; by default `dump` would throw on them.
    const std::string text = nlohmann::json(records).dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    return Files::storage().write(path_, ByteArray(text).bytes());
}
