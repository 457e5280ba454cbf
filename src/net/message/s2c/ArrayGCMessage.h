#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/FormationData.h"

namespace gc {

/// The player's formations, and the one to show.
struct GC_SHOW_ARRAY_PANEL {
    std::vector<SimpleArrayData> formations;
    Ref<DetailArrayData> shown;
    void wire(Wire& io) { io(formations, shown); }
};

}  // namespace gc

GC_DECODER(ArrayGCMessage, GC_SHOW_ARRAY_PANEL);
