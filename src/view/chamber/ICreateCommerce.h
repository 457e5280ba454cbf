/*
 * Lets a caller give a panel its cost and a text.
 */
#pragma once

#include <string>

/// `PANEL_COMMERCE_CREATE`
class ICreateCommerce {
public:
    virtual ~ICreateCommerce() = default;
    virtual void setData(int cost, const std::string& unusedText) = 0;
};
