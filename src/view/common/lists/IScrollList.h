#pragma once

#include "view/common/lists/PageSource.h"

/// Pages side by side, which are turned one at a time.
class IScrollList {
public:
    virtual ~IScrollList() = default;

    virtual void resetList(PageSource pages) = 0;
    virtual int viewNum() const = 0;
    /// Changes only the count.
    virtual void setViewNum(int count) = 0;
    virtual double listHeight() const = 0;
    virtual void setListHeight(double height) = 0;
    /// One page on: forward for an index below 0, backward above 0; for 0, forward when the direction is -1.
    virtual void watchIndex(int index, int direction) = 0;
    virtual void dispose() = 0;
    /// Only for a list with a page navigator.
    virtual void resetWebPageNavPosition(double /*x*/, double /*y*/) {}

    /// The list has settled on a page, which may be the same one again.
    Callback<void(int page)> viewChangeEndHandler;
};
