#pragma once

#include <vector>

struct SendFlowersInfoData;
namespace gc {
struct GC_OPEN_FLOWERSPNAL;
}  // namespace gc
struct FlowersLogInfoData;

/// `PANEL_SEND_FLOWER`
class IFlowersPanel {
public:
    virtual ~IFlowersPanel() = default;
    virtual void setData(const gc::GC_OPEN_FLOWERSPNAL& receiver) = 0;
    virtual void showFlowerType(const std::vector<SendFlowersInfoData>& bunches) = 0;
    /// Whether the recent gifts to the receiver open the window, which lists them.
    virtual bool opensForGifts() const = 0;
    virtual void showRecords(const std::vector<FlowersLogInfoData>& gifts) = 0;
};
