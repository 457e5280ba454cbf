#pragma once

#include <vector>

struct FlowersLogInfoData;

/// `PANEL_SEND_FLOWER`
class IFlowersPanel {
public:
    virtual ~IFlowersPanel() = default;
    /// Whether the recent gifts to the receiver open the window, which lists them.
    virtual bool opensForGifts() const = 0;
    virtual void showRecords(const std::vector<FlowersLogInfoData>& gifts) = 0;
};
