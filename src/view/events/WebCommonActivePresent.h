#pragma once

#include "view/common/prizes/GlowingPresent.h"

/// The tablet HUD's reward of the donation event; a tap asks for it.
class WebCommonActivePresent final : public GlowingPresent {
public:
    bool isEventTerminator() const override { return true; }
    void tapItem(Event& event) override;

private:
    void build() override;
};
