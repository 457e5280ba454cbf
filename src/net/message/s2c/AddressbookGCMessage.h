#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/CommonItem.h"

namespace gc {

/// The rewards for filling in the VIP contact form.
struct GC_ADDRESS_BOOK {
    std::vector<Ref<CommonItem>> rewards;
    void wire(Wire& io) { io(each(rewards, &CommonItem::wirePriced)); }
};

struct GC_ADDRESS_BOOK_COMMIT {
    s32 result = 0;  // 1 accepted
    void wire(Wire& io) { io(result); }
};

}  // namespace gc

GC_DECODER(AddressbookGCMessage, GC_ADDRESS_BOOK, GC_ADDRESS_BOOK_COMMIT);
