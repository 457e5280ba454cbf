#pragma once

class brevo_as_android;

/// Gives the tutorial of the running tree its layers, its anchors, and its say in the touch dispatch.
void connectTutorial(brevo_as_android& app);
