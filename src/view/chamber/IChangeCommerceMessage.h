/*
 * Lets a caller fill a panel with two texts, whatever its class.
 */
#pragma once

#include <string>

/// `PANEL_COMMERCE_CHANGE_MESSAGE`
class IChangeCommerceMessage {
public:
    virtual ~IChangeCommerceMessage() = default;
    virtual void setData(const std::string& introduction, const std::string& notice) = 0;
};
