#pragma once

#include <map>
#include <string>

/// A few small named records, kept in one file of the private storage. A damaged file reads as empty.
class RecordStore {
public:
    using Record = std::map<std::string, std::string>;

    explicit RecordStore(const std::string& name);

    /// Writes the records; false when that fails, and the file is then as it was.
    bool flush() const;

    std::map<std::string, Record> records;

private:
    std::string path_;
};
