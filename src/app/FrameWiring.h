#pragma once

class brevo_as_android;

/// Gives the prompts and the busy mask their layers, and connects them and the faces to the folders below.
void connectScreenFrame(brevo_as_android& application);
