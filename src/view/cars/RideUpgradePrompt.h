/*
 * The number prompt for car trainings, built on RideCountPrompt: the base class here holds the
 * range and the sending, and the two final classes add only their constructors.
 */
#pragma once

#include "view/cars/RideCountPrompt.h"

/// How many gold trainings the car gets in one go, 1 to 50.
class RideUpgradePromptBase : public RideCountPrompt {
public:
    static constexpr int MAX_NUM = 50;

protected:
    void didClose() override;
    using RideCountPrompt::RideCountPrompt;

private:
    void initContent() override;
    void onOk() override;
    int limit(int typed) const override;
};

class RideUpgradePromptPanel final : public RideUpgradePromptBase {
public:
    RideUpgradePromptPanel();
};

class WebRideUpgradePromptPanel final : public RideUpgradePromptBase {
public:
    WebRideUpgradePromptPanel();
};
