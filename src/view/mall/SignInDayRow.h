#pragma once

#include "net/message/data/PrizeData.h"
#include "view/common/lists/RowList.h"

class Button;
class TextField;

/// A day of the sign-in: its number, its currencies and the button that signs in for it. Both trees make it; the
/// phone's lies across a line, the tablet's stands upright.
class SignInDayRow final : public Sprite {
public:
    struct Look {
        Size size;
        const char* ground;
        Rect day;
        RowLook rewards;
        int rewardsShown;  // as many as the row has room for beside its button
        Rect amount;       // beside a currency's icon
        Point button;
        const char* buttonSkin;
        int textSize;
        Color ink;
    };
    static const Look& look();

    explicit SignInDayRow(int signLabelId) : signLabelId_(signLabelId) {}
    void setData(const SignInPrizeInfo& day);
    Ref<Button> getBtn() const { return button_; }

private:
    void build() override;
    Ref<Sprite> makeReward();
    void fillReward(Sprite& reward, int index);
    void sign();

    const int signLabelId_;
    s32 signId_ = 0;
    std::vector<MoneyPrizeData> rewards_;
    Ref<TextField> day_;
    Ref<RowList<Sprite>> rewardList_;
    Ref<Button> button_;
};
