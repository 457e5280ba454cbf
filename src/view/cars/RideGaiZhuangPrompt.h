#pragma once

#include <optional>

#include "view/cars/IRideGaiZhuangPrompt.h"
#include "view/cars/RideCountPrompt.h"

namespace gc {
struct GC_CAR_MODIFY_ONEKEY_PANAL;
}

/// How many conversions of the car's parts to run in one go, and what one costs.
class RideGaiZhuangPromptBase : public RideCountPrompt, public IRideGaiZhuangPrompt {
public:
    struct Texts {
        Color line;
        std::optional<Color> cost;  // of the cost, where it has a colour of its own
    };

    void setData(const gc::GC_CAR_MODIFY_ONEKEY_PANAL& terms) override;

protected:
    RideGaiZhuangPromptBase(const Look& look, const Texts& texts)
        : RideCountPrompt(PanelType::PANEL_RIDE_GAI_ZHUANG_TURE, look), texts_(texts) {}

private:
    void initContent() override;
    void onOk() override;
    int limit(int typed) const override;

    const Texts& texts_;
    Ref<TextField> cost_;
    int affordable_ = 0, serverMax_ = 0;
};

class RideGaiZhuangPromptPanel final : public RideGaiZhuangPromptBase {
public:
    RideGaiZhuangPromptPanel();
};

class WebRideGaiZhuangPromptPanel final : public RideGaiZhuangPromptBase {
public:
    WebRideGaiZhuangPromptPanel();
};
