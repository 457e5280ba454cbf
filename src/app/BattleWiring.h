#pragma once

/// Leads a single battle that has been parsed to its loading screen.
void connectSingleBattle();
