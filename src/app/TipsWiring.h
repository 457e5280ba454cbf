#pragma once

class brevo_as_android;

/// Gives the tooltip and the player menu their layer, and connects the presses and the links of texts to them.
void connectTipsAndMenus(brevo_as_android& application);
