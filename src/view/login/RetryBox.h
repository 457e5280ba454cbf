#pragma once

#include "view/login/LoginPrompt.h"

/// Says that the server list could not be had.
class RetryBox final : public LoginPrompt {
public:
    void show(Callback<> retry);

private:
    void build() override;

    Callback<> retry_;
};
