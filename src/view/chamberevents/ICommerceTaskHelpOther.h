/*
 * Abstract entry points through which a panel takes two kinds of message, both only
 * forward-declared here.
 */
#pragma once

namespace gc {
struct GC_HELP_REFRASH;
struct GC_REQUEST_REFRASH;
}  // namespace gc

/// `PANEL_GUILD_TASK_HELP`
class ICommerceTaskHelpOther {
public:
    virtual ~ICommerceTaskHelpOther() = default;
    virtual void setAskData(const gc::GC_REQUEST_REFRASH& members) = 0;
    virtual void setHelpData(const gc::GC_HELP_REFRASH& members) = 0;
};
