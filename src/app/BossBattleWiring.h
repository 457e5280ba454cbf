#pragma once

/// Gives the HUD its boss-battle reward button in both trees.
void connectBossBattle();
