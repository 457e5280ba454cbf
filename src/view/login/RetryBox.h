#pragma once

#include "view/login/LoginPrompt.h"

/// Says that the server list could not be had.
class RetryBox final : public LoginPrompt {
public:
    RetryBox();
    void show(Callback<> retry);

private:
    Callback<> retry_;
};
