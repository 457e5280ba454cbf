/*
 * Decodes the one settings message, a list whose entries bring their own layout.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/SettingsData.h"

namespace gc {

struct GC_SETTINGS_PANEL {
    std::vector<SettingsInfo> settings;
    void wire(Wire& io) { io(settings); }
};

}  // namespace gc

GC_DECODER(SettingsGCMessage, GC_SETTINGS_PANEL);
