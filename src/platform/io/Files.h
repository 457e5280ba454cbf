#pragma once

#include <optional>
#include <string>

#include "platform/ByteArray.h"

/// A folder whose files are named by relative paths. A path that would leave it names no file.
class Folder {
public:
    Folder() = default;
    explicit Folder(std::string root) : root_(std::move(root)) {}

    /// False for an empty or absolute path, and for one with a ".." step, a backslash, a colon or a control character.
    static bool staysInside(std::string_view path);

    const std::string& root() const { return root_; }
    /// Empty when the path is refused.
    std::string locate(std::string_view path) const;
    bool exists(std::string_view path) const;
    bool hasFolder(std::string_view path) const;
    std::optional<ByteArray> read(std::string_view path) const;
    /// Makes the folders on the way. The file is replaced whole or not at all.
    bool write(std::string_view path, std::span<const u8> bytes) const;
    bool remove(std::string_view path) const;

private:
    std::string root_;
};

namespace Files {

/// What ships with the application; read only. At first the folder "package" beside the program.
Folder& package();
/// The application's private storage. At first a folder among the user's data.
Folder& storage();

}  // namespace Files
