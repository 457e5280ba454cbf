/*
 * Declares a window that owns a chamber list and hands its data and its clearing on to it.
 */
#pragma once

#include "view/chamber/CommerceList.h"
#include "view/common/frame/BasePanel.h"

/// The tablet's window of the chamber list.
class WebCommerceList final : public BasePanel {
public:
    WebCommerceList() : BasePanel(PanelType::PANEL_COMMERCE_LIST, false) {}

    // The list exists from initPanel on, so this must not run earlier.
    void clear() override { list->clear(); }

    Ref<CommerceList> list;

private:
    void initPanel() override;
    void listed(const gc::GC_OPEN_COMMERCE_PANEL& reply);
    void changed(const gc::GC_UPDATE_COMMERCE_INFO& update);
};
