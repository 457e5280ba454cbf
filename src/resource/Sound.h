#pragma once

#include <string>

#include "platform/ByteArray.h"
#include "platform/Signal.h"

class ResourceRequest;
class SoundChannel;

/// An MP3 resource, which can be played from the moment its first bytes arrive.
class Sound final : public Object {
public:
    explicit Sound(const std::string& path);

    /// Calls as soon as `play` can be heard, inside this call when that is now.
    void whenReady(Callback<> callback);
    /// Empty when it is not ready, when it has failed, and when the device has no channel.
    Ref<SoundChannel> play(double volume);

    Signal<const std::string&> failed;  // with the location that it was loaded from

private:
    void arrived(const ByteArray& soFar, bool whole);
    void fail();

    Ref<ResourceRequest> request_;
    ByteArray mp3_;
    bool whole_ = false;
    std::vector<Callback<>> waiting_;
    std::vector<Weak<SoundChannel>> streams_;  // the channels that began before it was whole
};
