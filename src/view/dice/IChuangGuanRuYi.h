#pragma once

#include "platform/Callback.h"

/// `PANEL_CHUANG_GUAN_RU_YI`
class IChuangGuanRuYi {
public:
    virtual ~IChuangGuanRuYi() = default;
    /// The kind of lucky die that OK throws, and what throws it for the chosen face and waits for the result.
    virtual void setData(int kind, Callback<void(int kind, int face)> throws) = 0;
};
