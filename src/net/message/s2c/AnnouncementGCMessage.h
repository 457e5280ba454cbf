/*
 * Lays out the family's single message, a list of announcements that may be empty.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/SettingsData.h"

namespace gc {

struct GC_ANNOUNCEMENT_PANNEL {
    std::vector<AnnouncementInfoData> announcements;
    void wire(Wire& io) { io(announcements); }
};

}  // namespace gc

GC_DECODER(AnnouncementGCMessage, GC_ANNOUNCEMENT_PANNEL);
