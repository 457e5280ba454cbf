#pragma once

#include <string>

#include "platform/Callback.h"
#include "platform/Signal.h"
#include "platform/display/Image.h"

class PictureBundle;

/// The fixed pictures of the interface, by key: from the package, or else from the interface movie.
namespace EmbedResource {

/// The interface movie, whose pictures are named like the built-in ones. The login sets it.
inline Ref<PictureBundle> iosUIMovie;

/// Shared by all callers, so clone it before changing it. Empty when the key names nothing. A picture of the package
/// has its size at once, while its pixels are decoded on the decoder's threads (`Image::decodeSoon`).
Ref<Image> getEmbedResource(const std::string& key);
/// The same for a key that the server names, which may name nothing: such a key is not reported.
Ref<Image> findEmbedResource(const std::string& key);
/// The same picture, decoded off the main thread when it is not in the cache, so that `done` may come later; a picture
/// that cannot be decoded is looked for as `getEmbedResource` does.
void requestEmbedResource(const std::string& key, Callback<void(Image*)> done);
/// The cache lets go of the picture; whoever shows it keeps it.
void disposeResource(const std::string& key);

// Each of these gives a new picture, which is the same on every platform.
Ref<Image> getProgressBarBgBitmapData();
Ref<Image> getProgressBarBitmapData();
Ref<Image> getWebCreateRoleResource(const std::string& name);

/// Raised with a key that names nothing.
Signal<const std::string&>& pictureMissing();

}  // namespace EmbedResource
