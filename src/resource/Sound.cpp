/*
 * Follows a download as it grows. The request hands over everything received so far, and arrived
 * keeps the new tail, feeds it to the channels that began early and releases the waiting callers.
 */
#include "resource/Sound.h"

#include "platform/device/Sound.h"
#include "resource/loading/ResourceRequest.h"

Sound::Sound(const std::string& path) : request_(make<ResourceRequest>(path, ResourceRequest::Keep::Nothing)) {
    request_->grew.connect(this, [this](const ByteArray& soFar) { arrived(soFar, false); });
    request_->completed.connect(this, [this](const ByteArray& mp3) { mp3.empty() ? fail() : arrived(mp3, true); });
    request_->failed.connect(this, &Sound::fail);
}

void Sound::whenReady(Callback<> callback) { mp3_.empty() ? waiting_.push_back(std::move(callback)) : callback(); }

Ref<SoundChannel> Sound::play(double volume) {
    if (mp3_.empty()) return nullptr;
    const auto channel = SoundChannel::play(mp3_.bytes(), volume, whole_);
    if (!whole_) streams_.emplace_back(channel);
    return channel;
}

void Sound::arrived(const ByteArray& soFar, bool whole) {
    // With 1000 bytes kept and 1500 delivered, the last 500 are fresh.
    const auto fresh = soFar.bytes().subspan(mp3_.size());
    mp3_.writeBytes(fresh);
    whole_ = whole;
    for (const auto& stream : streams_) {
        if (stream) stream->append(fresh, whole);
    }
    if (mp3_.empty()) return;
    // The list is emptied before the calls, so that later data does not call anyone twice.
    for (const auto& callback : std::exchange(waiting_, {})) callback();
}

void Sound::fail() {
    // Cleared first, because arrived skips as many bytes as are kept, and here it gets none.
    mp3_.clear();
    arrived({}, true);  // lets the channels run out
    failed.emit(request_->location());
}
