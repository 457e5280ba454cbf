#pragma once

#include "platform/Callback.h"

namespace gc {
struct GC_QUERY_FRIEND_INFO;
struct GC_QUERY_FRIEND_INFO_SINGLE_SECRETARY;
}  // namespace gc

/// `PANEL_FRIEND_CHECK`: another player's secretaries, in the window that only the server's answer opens.
class IFriendCheckPanel {
public:
    /// Where the window leads as it closes. The screen that asks for the player sets it as it asks
    /// (`PlayerDetails::ask`), and it ends with that screen.
    struct WayBack {
        Callback<> reopen;       // as a rule, shows the asker again; empty, the close leads nowhere
        bool byBackToo = false;  // the phone's Back from the list leads there too, as it does for the friends window
    };

    virtual ~IFriendCheckPanel() = default;
    virtual void setData(const gc::GC_QUERY_FRIEND_INFO& message) = 0;
    virtual void setData(const gc::GC_QUERY_FRIEND_INFO_SINGLE_SECRETARY& message) = 0;

    WayBack wayBack;
};
