/*
 * Lets a caller pass the server's member list reply to whichever panel shows it.
 */
#pragma once

namespace gc {
struct GC_SHOW_OTHER_COMMERCE_MEMBER_LIST;
}  // namespace gc

/// `PANEL_COMMERCE_CHECK_OTHER_COMMERCE_MEMBER`
class ICheckOtherCommerceMembers {
public:
    virtual ~ICheckOtherCommerceMembers() = default;
    virtual void setData(const gc::GC_SHOW_OTHER_COMMERCE_MEMBER_LIST& reply) = 0;
};
