#pragma once

#include "app/brevo_as_android.h"

class StandInServer;

/// Starts the real application for a test that does not log in. It gets no list of servers and no answers, and its
/// package names no host but the stand-in.
Ref<brevo_as_android> launchWithoutLogin(StandInServer& server, const std::string& platform);

/// The frame's layer of faces or of windows (`ScreenProbe`), for a test's own pieces.
enum class WorldLayer { Faces, Windows };
Sprite& worldLayer(WorldLayer layer);
