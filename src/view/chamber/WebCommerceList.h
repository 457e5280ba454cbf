#pragma once

#include "view/chamber/CommerceList.h"
#include "view/common/frame/BasePanel.h"

/// The tablet's window of the chamber list.
class WebCommerceList final : public BasePanel {
public:
    WebCommerceList() : BasePanel(PanelType::PANEL_COMMERCE_LIST, false) {}

    void setData(const gc::GC_OPEN_COMMERCE_PANEL& reply) { list->setData(reply); }
    void updateOneCommerce(const SimpleCommerceInfoData& chamber) { list->updateOneCommerce(chamber); }
    void clear() override { list->clear(); }

    Ref<CommerceList> list;

private:
    void initPanel() override;
};
