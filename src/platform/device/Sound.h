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
    /// The volume runs from 0 to 1. Empty when the device has no sound.
    static Ref<SoundChannel> play(std::span<const u8> mp3, double volume);

    SoundChannel();
    ~SoundChannel() override;

    void setVolume(double volume);
    /// Raises no signal.
    void stop();

    Signal<> ended;

private:
    std::unique_ptr<Backend::Playback> playback_;
};
