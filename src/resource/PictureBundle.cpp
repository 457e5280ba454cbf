/*
 * Checks the tag, then reads the entries in order and keeps each picture encoded until it is asked
 * for.
 */
#include "resource/PictureBundle.h"

Ref<PictureBundle> PictureBundle::parse(ByteArray bytes) try {
    constexpr std::string_view magic = "BRVO";
    if (!bytes.text().starts_with(magic)) return nullptr;
    bytes.setPosition(magic.size());
    auto bundle = make<PictureBundle>();
    for (int left = bytes.read<u16>(); left > 0; --left) {
        const std::string name = bytes.readString();
        // The length is read first, as the argument, and then that many bytes. A repeated name
        // replaces the earlier picture.
        bundle->files_[name] = ByteArray(bytes.readBytes(bytes.read<u32>()));
    }
    return bundle;
} catch (const std::out_of_range&) {
    return nullptr;
}

Ref<Image> PictureBundle::picture(const std::string& name) const {
    const auto file = files_.find(name);
    return file == files_.end() ? nullptr : Image::decode(file->second.bytes());
}
