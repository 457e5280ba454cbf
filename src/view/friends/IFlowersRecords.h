/*
 * Lets a caller pass the flower log's head to its window without knowing the window's class.
 */
#pragma once

namespace gc {
struct GC_OPEN_FLOWERSLOGPANAL;
}  // namespace gc

/// `PANEL_FLOWER_RECORDS`
class IFlowersRecords {
public:
    virtual ~IFlowersRecords() = default;
    virtual void showPanelMsg(const gc::GC_OPEN_FLOWERSLOGPANAL& head) = 0;
};
