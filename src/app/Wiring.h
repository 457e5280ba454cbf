#pragma once

#include "app/brevo_as_android.h"

struct Options;

/// Starts the whole client on the stage. This is where lower folders are connected to the ones above them.
Ref<brevo_as_android> launchGame(const Options& options);
