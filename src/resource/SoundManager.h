#pragma once

#include "platform/Ref.h"
#include "resource/SoundConfig.h"

class Sound;

/// One looping music, and effects over it. Its first use takes the volumes and the mute switch from `SoundConfig`.
namespace SoundManager {

/// The music that `playMusic` is to play; 0 is none.
int musicId();
void setMusicId(int id);
bool audioOff();
void setAudioOff(bool off);
/// Only keeps `playMusic` from acting: music that plays goes on.
bool musicOff();
void setMusicOff(bool off);

/// Does not restart the music that was started last, unless `stopMusic` came in between.
void playMusic();
void stopMusic();
void playAudio(int id);
/// Starts loading on the first call, and again after a failure.
Ref<Sound> getSound(int id);

// 1 is full volume. The music follows at once, effects from the next one on.
double musicVolume();
void setMusicVolume(double volume);
double audioVolume();
void setAudioVolume(double volume);

/// 1 colours the branch levels on the company map by quality.
inline int isOpenMapColor = 0;

}  // namespace SoundManager
