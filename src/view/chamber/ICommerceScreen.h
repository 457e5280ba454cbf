#pragma once

#include "net/message/s2c/CommerceGCMessage.h"

/// The own chamber's screen, the phone's face or the tablet's window: each show operation fills its tab's view.
class ICommerceScreen {
public:
    virtual ~ICommerceScreen() = default;
    virtual void showCommerceInfo(const gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL& reply) = 0;
    virtual void showMemberList(const gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL& reply) = 0;
    virtual void showDialyInfo(const gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL& reply) = 0;
    virtual void showActivityInfo(const gc::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL& reply) = 0;
    virtual void showApplicationInfo(const gc::GC_COMMERCE_APPLICANT_LIST& reply) = 0;
};
