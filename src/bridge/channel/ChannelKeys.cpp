/*
 * Keeps the channels element of the settings and reads the keys out of it at each request.
 */
#include "bridge/channel/ChannelKeys.h"

#include "platform/io/Xml.h"

namespace ChannelKeys {

namespace {

// Has no entries until read() runs, so of() finds no channel before then.
XmlElement channels;

Keys keysIn(const XmlElement& element) { return {element.attribute("appId"), element.attribute("appKey")}; }

}  // namespace

void read(const XmlElement& config) { channels = config.child("channels"); }

Keys of(std::string_view channel) {
    for (const XmlElement* element : channels.childrenNamed("channel")) {
        // The first entry wins if an id is listed twice.
        if (element->attribute("id") == channel) return keysIn(*element);
    }
    return {};
}

Keys fallback91() { return keysIn(channels.child("fallback91")); }

}  // namespace ChannelKeys
