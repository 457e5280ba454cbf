#pragma once

/// The sound ids and the saved volumes.
namespace SoundConfig {

inline constexpr int GAME_MAIN_SCENE_MUSIC = 1001, GAME_TUTUI_SCENE_MUSIC = 1002, GAME_FIGHT_MUSIC = 1003;
inline constexpr int SUBCOMPANY_UPGRADE = 2001, QUEST_FINISH = 2002, EQUIP_UPGRADE = 2003, FIGHT_SUCCESS = 2004,
                     PANEL_OPEN = 2005, PANEL_CLOSE = 2006, TAKE_GOLD = 2007;

inline double bgMusicVol = 1, audioVol = 1;  // 0..1
inline bool isMute = false;                  // kept by the game server

/// Saves the two volumes for the next run, and changes none of the values above. A failure is logged and gives false.
bool setSoundSet(double musicVolume, double effectVolume, bool mute);
/// Reads the saved volumes, if there are any.
void checkSoundSet();

}  // namespace SoundConfig
