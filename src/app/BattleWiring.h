#pragma once

/// Leads a single battle that has been parsed to its loading screen.
void connectSingleBattle();
/// Lets a parsed group battle report start its loading overlay, which opens the group battle face.
void connectGroupBattle();
