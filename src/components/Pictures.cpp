/*
 * Each function makes a picture from a resource key, adds it to the parent and returns it for
 * further changes.
 */
#include "components/Pictures.h"

#include "resource/EmbedResource.h"

Ref<Bitmap> addPicture(Sprite* parent, const std::string& key, Point place) {
    return parent->add(make<Bitmap>(EmbedResource::getEmbedResource(key)), place);
}

Ref<NineSlice> addFrame(Sprite* parent, const std::string& key, const Rect& box) {
    const auto frame = parent->add(make<NineSlice>(EmbedResource::getEmbedResource(key)), box.topLeft());
    // The box sets the size, whatever the picture measures.
    frame->setSize(box.width, box.height);
    return frame;
}
