#pragma once

namespace gc {
struct GC_SHOW_ESCORT_INVITE_DIALOG;
}

/// A friend's invitation to guard their convoy: the common prompt asks, and OK or Cancel answers the inviter.
namespace EscortInvitation {
void ask(const gc::GC_SHOW_ESCORT_INVITE_DIALOG& invitation);
}
