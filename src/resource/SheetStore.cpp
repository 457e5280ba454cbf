/*
 * A sheet enters through parse, is decoded later and comes back to store, which places its frames
 * by the table row of the same name before find and frame can see them.
 */
#include "resource/SheetStore.h"

void SheetStore::parse(const ByteArray& bytes, const std::string& name) {
    // The name is captured by value, because this runs after parse has returned.
    const auto keep = [this, name](FrameList* list) {
        if (list) store(name, *list);
    };
    SpriteSheet::parse(bytes, name, cells_, {this, keep});
}

void SheetStore::store(const std::string& name, FrameList& list) {
    if (const auto entry = table_.find(name); entry != table_.end()) {
        // Frames beyond the table's row stay where its last one is, so that the figure does not jump.
        const auto extended = [&list](std::vector<Point> row) {
            // A row of 3 points for 5 frames repeats its third point twice; a row of 7 is cut to
            // 5.
            row.resize(list.frames.size(), Point(row.back()));
            return row;
        };
        SpriteSheet::place(list, extended(entry->second.offsets), extended(entry->second.mirrored));
    }
    lists_[name] = &list;
}

Ref<FrameList> SheetStore::find(const std::string& name) const {
    const auto found = lists_.find(name);
    return found == lists_.end() ? nullptr : found->second;
}

const SourceData* SheetStore::frame(const std::string& name, int index) const {
    const auto list = find(name);
    return list && index >= 0 && index < list->size() ? &list->frames[std::size_t(index)] : nullptr;
}
