#pragma once

#include "view/hud/functions/WebFunctionList.h"

/// The tablet's lower list: one row, filled from the right by rising number.
class WebMainSceneDownButtonList final : public WebFunctionList {
public:
    static inline Weak<WebMainSceneDownButtonList> ins;

    WebMainSceneDownButtonList() : WebFunctionList(Bar::Lower) { ins = this; }

    void showDownMainButton();

private:
    bool isCurrent() const override { return ins.get() == this; }
    Point cellPlace(int cell) const override;
    void insert(const OpenedFuncInfoData* function, bool direct) override;
};
