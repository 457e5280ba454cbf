/*
 * Takes the server's card message for either form of the window.
 */
#pragma once

namespace gc {
struct GC_MOTH_CARD_PANEL;
}  // namespace gc

/// `PANEL_MONTH_CARD`
class IMonthCardPanel {
public:
    virtual ~IMonthCardPanel() = default;
    virtual void setData(const gc::GC_MOTH_CARD_PANEL& card) = 0;
};
