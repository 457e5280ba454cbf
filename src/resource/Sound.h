#pragma once

#include <optional>
#include <string>

#include "platform/ByteArray.h"
#include "platform/Signal.h"

class ResourceRequest;
class SoundChannel;

/// An MP3 resource, loading or loaded.
class Sound final : public Object {
public:
    explicit Sound(const std::string& path);

    /// Calls as soon as `play` can be heard, inside this call when that is now, and never for a sound that fails.
    void whenReady(Callback<> callback);
    /// Empty when it is not ready, or when the device has no channel.
    Ref<SoundChannel> play(double volume);

    Signal<const std::string&> failed;  // with the location that it was loaded from

private:
    void loaded(const ByteArray& mp3);

    Ref<ResourceRequest> request_;
    ByteArray mp3_;
    std::vector<Callback<>> waiting_;
};
