#pragma once

#include "net/base/Sender.h"

/// The four rankings.
struct SortCGMessage final : private Sending {
    /// The request counts pages from 0, the reply from 1.
    static void CG_GET_SORT_LIST(s32 rankType, s32 pageIndex) {
        send(MessageType::CG_GET_SORT_LIST, rankType, pageIndex);
    }
};
