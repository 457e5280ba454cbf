/*
 * Hands the login packs and the days' statuses to the panel without naming its class.
 */
#pragma once

#include <vector>

#include "platform/Ref.h"

struct CommonItem;
struct ContinuousLoginInfo;

/// `PANEL_CONTINUE_PRIZE`
class IContinuePrizePanel {
public:
    virtual ~IContinuePrizePanel() = default;
    virtual void setData(const std::vector<Ref<CommonItem>>& packs, const std::vector<ContinuousLoginInfo>& days) = 0;
};
