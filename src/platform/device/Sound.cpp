/*
 * Starts sounds on the audio backend and keeps a reference to each channel in a shared list while
 * it plays. The end of a sound arrives through the clock's queue and goes through the same stop as
 * a caller's.
 */
#include "platform/device/Sound.h"

#include "platform/Clock.h"
#include "platform/device/Backends.h"

namespace {

std::vector<Ref<SoundChannel>>& playing() {
    static auto* channels = new std::vector<Ref<SoundChannel>>;
    return *channels;
}

}  // namespace

SoundChannel::SoundChannel() = default;
SoundChannel::~SoundChannel() = default;

Ref<SoundChannel> SoundChannel::play(std::span<const u8> mp3, double volume, bool whole) {
    if (!Backend::audio.get()) return nullptr;
    auto channel = make<SoundChannel>();
    const Callback<> end{channel, [self = channel.get()] {
                             // A stop may come between the posting of the end and this event; then
                             // no signal is raised.
                             if (!self->playback_) return;
                             self->stop();
                             self->ended.emit();
                         }};
    channel->playback_ = Backend::audio.get()->play(mp3, whole, volume, [end] { Clock::post(end); });
    // Without a playback the channel never enters the list.
    return channel->playback_ ? playing().emplace_back(channel) : nullptr;
}

void SoundChannel::setVolume(double volume) {
    if (playback_) playback_->setVolume(volume);
}

void SoundChannel::append(std::span<const u8> bytes, bool last) {
    if (playback_) playback_->append(bytes, last);
}

void SoundChannel::stop() {
    playback_ = nullptr;
    // Comes last, since the list may hold the last reference to this channel.
    std::erase(playing(), this);
}
