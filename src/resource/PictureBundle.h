#pragma once

#include <map>
#include <string>

#include "platform/ByteArray.h"
#include "platform/display/Image.h"

/// The interface movie: named pictures in one file, and nothing that could run. The file holds "BRVO", a u16 count,
/// and for each picture its name as a string, a u32 length and that many bytes of PNG.
class PictureBundle final : public Object {
public:
    static constexpr std::string_view extension = ".bundle";

    /// Empty for a file that is damaged.
    static Ref<PictureBundle> parse(ByteArray bytes);

    /// Decoded anew at each call; empty when the bundle has no such picture.
    Ref<Image> picture(const std::string& name) const;

private:
    std::map<std::string, ByteArray> files_;
};
