#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/FlowerData.h"

namespace gc {

/// The flower panel of a player.
struct GC_OPEN_FLOWERSPNAL {
    s32 photoId = 0;
    std::string name;
    s32 flowerIconId = 0, totalFlowers = 0;
    s32 rankingType = 0;  // what the ranking button asks for
    s32 topSenderFlowers = 0;
    std::string topSenderName;
    void wire(Wire& io) { io(photoId, name, flowerIconId, totalFlowers, rankingType, topSenderFlowers, topSenderName); }
};

/// Recent gifts.
struct GC_OPEN_FLOWERSPNAL_DATA {
    std::vector<FlowersLogInfoData> gifts;
    void wire(Wire& io) { io(gifts); }
};

struct GC_OPEN_FLOWERSPNAL_INFO {
    std::vector<SendFlowersInfoData> bunches;
    void wire(Wire& io) { io(bunches); }
};

/// The head of the flower log.
struct GC_OPEN_FLOWERSLOGPANAL {
    s32 flowerIconId = 0, totalFlowers = 0, rankingType = 0, topSenderFlowers = 0;
    std::string topSenderName;
    void wire(Wire& io) { io(flowerIconId, totalFlowers, rankingType, topSenderFlowers, topSenderName); }
};

struct GC_FLOWERS_LOGPAGES {
    std::vector<FlowersLogInfoData> gifts;
    s32 pageCount = 0, page = 0;  // the reverse of the usual order; pages count from 1
    void wire(Wire& io) { io(gifts, pageCount, page); }
};

/// New totals after a gift.
struct GC_FLOWERSPNAL_UPDATE {
    s32 totalFlowers = 0, topSenderFlowers = 0;
    std::string topSenderName;
    void wire(Wire& io) { io(totalFlowers, topSenderFlowers, topSenderName); }
};

}  // namespace gc

GC_DECODER(FlowersGCMessage, GC_OPEN_FLOWERSPNAL, GC_OPEN_FLOWERSPNAL_DATA, GC_OPEN_FLOWERSPNAL_INFO,
           GC_OPEN_FLOWERSLOGPANAL, GC_FLOWERS_LOGPAGES, GC_FLOWERSPNAL_UPDATE);
