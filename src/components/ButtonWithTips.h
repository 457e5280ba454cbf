#pragma once

#include "components/Button.h"
#include "components/TipsHost.h"

/// Gives a kind of button a tooltip, which it shows when pressed even while it is disabled.
template <class Base>
class WithTips : public Base, public ITips {
public:
    using Base::Base;

    void showTips(Event& event) override {
        if (tipsId != 0) return TipsHost::showDicTips(tipsId, event.stagePoint, tipsWidth);
        TipsHost::show({tipsMsgInfo, event.stagePoint, tipsWidth});
    }

    int tipsId = 0;           // of the server's tips table
    int tipsWidth = 0;        // 0 fits the text
    std::string tipsMsgInfo;  // mark-up, shown when there is no id

protected:
    bool touchableWhileDisabled() const override { return true; }
};

class ButtonWithTips : public WithTips<Button> {
public:
    using WithTips::WithTips;
};
