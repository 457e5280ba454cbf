#pragma once

#include "platform/display/Sprite.h"
#include "view/chamber/CommerceButtons.h"

class CountDownTimer;
class ProgressBar;
class TextField;

/// The own chamber's first tab: its figures, its notice, the countdown of a dismissal and the functions offered.
class CommerceInfo final : public Sprite {
public:
    CommerceInfo();
    ~CommerceInfo() override;

    void setData(const CommerceInfoData& info);
    /// Blanks the texts and the functions; the tablet also stops the countdown.
    void clear();

    Ref<TextField> countdown;

private:
    void build() override;
    void tick(int secondsLeft);
    void ended();

    Ref<TextField> name_, level_, rank_, members_, notice_, weekly_, countdownCaption_;
    Ref<ProgressBar> exp_;
    Ref<CountDownTimer> timer_;  // made at the first pending dismissal
    Ref<FunctionButtons<CommerceFuncInfoData>> functions_;
};
