#include "resource/Sound.h"

#include "platform/device/Sound.h"
#include "resource/loading/ResourceRequest.h"

Sound::Sound(const std::string& path) : request_(make<ResourceRequest>(path, ResourceRequest::Keep::Nothing)) {
    request_->completed.connect(this, &Sound::loaded);
    request_->failed.connect(this, [this] { failed.emit(request_->location()); });
}

void Sound::whenReady(Callback<> callback) { mp3_.empty() ? waiting_.push_back(std::move(callback)) : callback(); }

Ref<SoundChannel> Sound::play(double volume) {
    return mp3_.empty() ? nullptr : SoundChannel::play(mp3_.bytes(), volume);
}

void Sound::loaded(const ByteArray& mp3) {
    if (mp3.empty()) return failed.emit(request_->location());
    mp3_ = mp3;
    for (const auto& callback : std::exchange(waiting_, {})) callback();
}
