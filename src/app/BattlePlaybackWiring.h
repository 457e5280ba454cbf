#pragma once

/// Hands the battle commands their playback: the report readers, the modes that fight by themselves, and the loading
/// screens that the battle features put in `BattleScreens`.
void connectBattlePlayback();
