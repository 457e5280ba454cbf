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
        Rect rewards;  // the room beside the day and its button, in which every reward of the day stands
        Size cell;     // from a reward to the next across and down
        int columns;   // rewards side by side before the next line
        bool middle;   // the rewards stand in the middle of their room's height, else at its top
        Rect amount;   // beside a currency's icon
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
    /// From a line of rewards to the next.
    double lineStep() const;
    void fitRewards();
    void sign();

    const int signLabelId_;
    s32 signId_ = 0;
    Ref<TextField> day_;
    std::vector<MoneyPrizeData> rewards_;
    Ref<RowList<Sprite>> rewardList_;
    Ref<Button> button_;
};
