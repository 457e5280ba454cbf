#pragma once

#include "net/base/Sender.h"

/// The four rankings.
namespace SortCGMessage {

/// The request counts pages from 0, the reply from 1.
inline void CG_GET_SORT_LIST(s32 rankType, s32 pageIndex) { send(MessageType::CG_GET_SORT_LIST, rankType, pageIndex); }

}  // namespace SortCGMessage
