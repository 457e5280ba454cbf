#pragma once

/// Supplies the HUD and its ticker to those who make them, and leads its two portraits to their tooltip and window.
void connectHud();
