#pragma once

/// Lets a parsed group battle report start its loading overlay, which opens the group battle face.
void connectGroupBattle();
