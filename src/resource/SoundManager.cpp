/*
 * Keeps the state of music and effects in one singleton, made at first use. The music is chosen by
 * id and begun by playMusic, which wraps the sound in a player that repeats it; an effect plays
 * its sound once. Both take their sounds from one cache by id, and a sound that fails leaves the
 * cache, so that the next request loads it anew.
 */
#include "resource/SoundManager.h"

#include <map>

#include "platform/Clock.h"
#include "platform/device/Sound.h"
#include "resource/PathProxy.h"
#include "resource/Sound.h"
#include "shell/LogManager.h"

namespace SoundManager {
namespace {

constexpr double pauseBetweenRuns = 200;  // milliseconds
// Differs from the real ids and from 0, so that after stopMusic the next playMusic acts even for
// the id that played last.
constexpr int stopped = -1;               // in place of a music id

/// Plays a sound again and again, for as long as it is held.
class Music final : public Object {
public:
    explicit Music(Sound* sound) : sound_(sound) { sound_->whenReady({this, &Music::startRun}); }

    void followVolume() {
        if (channel_) channel_->setVolume(musicVolume());
    }
    void silence() {
        if (channel_) channel_->stop();
    }

private:
    void startRun() {
        channel_ = sound_->play(musicVolume());
        // Without a channel nothing will signal an end, so the repetition stops here.
        if (!channel_) return;
        // Each run gets a channel of its own, which takes the volume in force when that run
        // begins.
        channel_->ended.connect(this, [this] { Clock::setTimeout(pauseBetweenRuns, {this, &Music::startRun}); });
    }

    const Ref<Sound> sound_;
    Ref<SoundChannel> channel_;
};

struct State final : Object {
    State() {
        SoundConfig::checkSoundSet();
        // The one mute flag sets both switches at the start; afterwards each changes on its own.
        audioOff = musicOff = SoundConfig::isMute;
        musicVolume = std::max(0.0, SoundConfig::bgMusicVol);
        audioVolume = std::max(0.0, SoundConfig::audioVol);
    }

    int musicId = 0, startedMusicId = 0;
    bool audioOff, musicOff;
    double musicVolume, audioVolume;
    std::map<int, Ref<Sound>> sounds;
    Ref<Music> music;
};

State& state() { return *singleton<State>(); }

}  // namespace

int musicId() { return state().musicId; }
void setMusicId(int id) { state().musicId = id; }
bool audioOff() { return state().audioOff; }
void setAudioOff(bool off) { state().audioOff = off; }
bool musicOff() { return state().musicOff; }
void setMusicOff(bool off) { state().musicOff = off; }

void playMusic() {
    if (musicOff() || state().startedMusicId == musicId()) return;
    // Must come before the new id is recorded, because stopMusic overwrites startedMusicId.
    stopMusic();
    state().startedMusicId = musicId();
    if (musicId() != 0) state().music = make<Music>(getSound(musicId()));
}

void stopMusic() {
    if (const auto music = std::exchange(state().music, nullptr)) music->silence();
    state().startedMusicId = stopped;
}

void playAudio(int id) {
    if (id == 0 || audioOff()) return;
    Sound* sound = getSound(id);
    // The volume is taken now, so a change while the sound loads does not reach this effect.
    sound->whenReady({sound, [sound, volume = audioVolume()] { sound->play(volume); }});
}

Ref<Sound> getSound(int id) {
    // This makes an empty entry for a new id, and the reference to it stays valid when other ids
    // are added.
    Ref<Sound>& sound = state().sounds[id];
    if (sound) return sound;
    sound = make<Sound>(PathProxy::getSoundPath(id));
    sound->failed.connect(forever, [id](const std::string& location) {
        logDebug("Failed to load audio resource:" + location);
        state().sounds.erase(id);
    });
    return sound;
}

double musicVolume() { return state().musicVolume; }

void setMusicVolume(double volume) {
    state().musicVolume = std::max(0.0, volume);
    if (state().music) state().music->followVolume();
}

double audioVolume() { return state().audioVolume; }
void setAudioVolume(double volume) { state().audioVolume = std::max(0.0, volume); }

}  // namespace SoundManager
