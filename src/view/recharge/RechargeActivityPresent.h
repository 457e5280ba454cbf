#pragma once

#include "view/common/prizes/PicturePresent.h"

/// The HUD's gift while rewards of the Super Event wait; a tap asks for them.
class RechargeActivityPresentBase : public PicturePresent {
public:
    void tapItem(Event& event) override;

protected:
    using PicturePresent::PicturePresent;
};

class RechargeActivityPresent final : public RechargeActivityPresentBase {
public:
    RechargeActivityPresent();
};

class WebRechargeActivityPresent final : public RechargeActivityPresentBase {
public:
    WebRechargeActivityPresent();
};
