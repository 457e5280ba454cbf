/*
 * Lets callers put text into the FAQ page without knowing its class.
 */
#pragma once

#include <string>

/// `PANEL_FAQ`
class IFAQPanel {
public:
    virtual ~IFAQPanel() = default;
    virtual void setContent(std::string markup) = 0;
};
