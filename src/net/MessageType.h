#pragma once

#include <string_view>

/// The message ids of the game-server protocol. `CG_` goes from client to server and `GC_` back; `GW_` and `WG_` pass
/// between servers only. A family counts up from its base, a multiple of 200.
namespace MessageType {

#define MESSAGE_ID(name, value) inline constexpr int name = value;
#include "net/MessageIds.def"
#undef MESSAGE_ID

/// The name of the constant with this value; empty when there is none.
std::string_view nameOf(int id);

}  // namespace MessageType
