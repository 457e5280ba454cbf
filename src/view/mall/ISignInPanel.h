/*
 * Hands the sign-in rules and days to the panel without naming its class.
 */
#pragma once

#include <string>
#include <vector>

struct SignInPrizeInfo;

/// `PANEL_SIGN_IN`
class ISignInPanel {
public:
    virtual ~ISignInPanel() = default;
    virtual void setData(const std::string& rules, const std::vector<SignInPrizeInfo>& days) = 0;
};
