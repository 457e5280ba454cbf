#pragma once

#include <span>

#include "platform/Numbers.h"
#include "platform/Signal.h"

namespace Backend {
struct Playback;
}

/// One playing of an MP3. Any number may sound at once; each is held until it ends or is stopped.
class SoundChannel final : public Object {
public:
    /// The volume runs from 0 to 1. An MP3 that is not whole goes on with `append`. Empty when the device has no sound.
    static Ref<SoundChannel> play(std::span<const u8> mp3, double volume, bool whole = true);

    SoundChannel();
    ~SoundChannel() override;

    void setVolume(double volume);
    void append(std::span<const u8> bytes, bool last);
    /// Raises no signal.
    void stop();

    Signal<> ended;

private:
    std::unique_ptr<Backend::Playback> playback_;
};
