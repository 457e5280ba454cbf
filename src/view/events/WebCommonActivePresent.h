#pragma once

#include "view/common/prizes/PicturePresent.h"

/// The tablet HUD's reward of the donation event; a tap asks for it.
class WebCommonActivePresent final : public PicturePresent {
public:
    WebCommonActivePresent();
    void tapItem(Event& event) override;
};
