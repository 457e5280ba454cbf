#pragma once

#include "shell/NResponder.h"

namespace gc {
struct GC_CEOWAR_SERVER_LIST_STR;
}  // namespace gc

namespace ApplicationCMD {

/// The servers of a contest across servers, which only the contest's main screen takes while it is shown.
inline constexpr BusEvent<gc::GC_CEOWAR_SERVER_LIST_STR> CEO_BATTLE_SERVER_LIST{
    "ApplicationCMD_ceo_battle_server_list"};

}  // namespace ApplicationCMD
