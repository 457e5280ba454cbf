#pragma once

class brevo_as_android;

/// Gives the tooltip and the player menu their layer, and connects what shows and dismisses them.
void connectTipsAndMenus(brevo_as_android& application);
