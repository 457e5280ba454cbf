#pragma once

#include <map>
#include <string>

#include "resource/SpriteSheet.h"
#include "resource/tables/SheetTables.h"

/// Frame lists by name, cut from sheets and placed by a table. Nothing is ever dropped.
class SheetStore : public Object {
public:
    SheetStore(const SheetTable& table, SpriteSheet::Cells cells) : table_(table), cells_(cells) {}

    /// Stores the frames later, in place of any earlier list. Bytes that are no sheet store nothing.
    void parse(const ByteArray& bytes, const std::string& name);
    bool hasOffsets(const std::string& name) const { return table_.contains(name); }
    Ref<FrameList> find(const std::string& name) const;
    /// Null when there is no such list or frame.
    const SourceData* frame(const std::string& name, int index) const;

    /// The name of a figure's sheet.
    static std::string sheetId(int modelId, int action) { return std::to_string(modelId) + std::to_string(action); }

private:
    void store(const std::string& name, FrameList& list);

    const SheetTable& table_;
    SpriteSheet::Cells cells_;
    std::map<std::string, Ref<FrameList>> lists_;
};
