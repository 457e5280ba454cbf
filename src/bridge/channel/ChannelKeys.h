#pragma once

#include <string>

struct XmlElement;

/// What the channels' kits know the application by. These are settings of the build, in `init/constConfig.xml`:
///
///     <channels>
///         <channel id="91" appId="" appKey=""/>
///         <fallback91 appId="" appKey=""/>
///     </channels>
namespace ChannelKeys {

struct Keys {
    std::string appId, appKey;  // the key is a secret: never log it
};

/// Takes the root element of the file; to be called before `STARTAPP_EVENT`.
void read(const XmlElement& config);
/// Empty for a channel that is not listed.
Keys of(std::string_view channel);
/// What `NDPlatform` answers when its kit is missing.
Keys fallback91();

}  // namespace ChannelKeys
