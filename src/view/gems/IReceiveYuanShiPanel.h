#pragma once

#include <vector>

struct JewelryAllanceActivityInfoData;

/// `PANEL_RECEIVE_GEM_YUANSHI`
class IReceiveYuanShiPanel {
public:
    virtual ~IReceiveYuanShiPanel() = default;
    /// A row that the list leaves without a choice is disabled.
    virtual void setData(const std::vector<JewelryAllanceActivityInfoData>& choices) = 0;
};
