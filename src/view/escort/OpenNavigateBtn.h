#pragma once

#include "platform/display/Bitmap.h"
#include "shell/touch/TouchContracts.h"

/// The phone's way to open the satellite bonus for the lane: a press asks what it costs, a tap opens it.
class OpenNavigateBtn final : public Bitmap, public ITips, public IComponentTouch {
public:
    OpenNavigateBtn();

    void showTips(Event& event) override;
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override;
};
