#pragma once

#include <string>

#include "platform/display/Sprite.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/RowPager.h"

class Button;
class ProgressBar;
class TextField;
namespace gc {
struct ReturnEventPage;
struct GC_ACTIVITY_SCORE_PRIZE;
struct GC_ACTIVITY_SCORE_LOTTERY_PRIZE;
}  // namespace gc

/// What the Super Event window asks of the view of each kind of event: the page of its details, and the updates of
/// its kind. Each kind implements its own and ignores the others.
class IRechargeActivityView {
public:
    virtual ~IRechargeActivityView() = default;
    virtual void setData(const gc::ReturnEventPage&, int /*activityId*/) {}
    virtual void setData(const gc::GC_ACTIVITY_SCORE_PRIZE&, int /*activityId*/) {}
    virtual void setData(const gc::GC_ACTIVITY_SCORE_LOTTERY_PRIZE&, int /*activityId*/) {}
    /// A tier of a return has a new state.
    virtual void upDate(int /*prizeId*/, int /*prizeButtonType*/) {}
    /// The prizes of the exchange are tested again against the player's points.
    virtual void setItemListData() {}
    /// The lottery runs to the prize.
    virtual void startPlayeEffect(int /*prizeId*/, const std::string& /*prompt*/) {}
    /// Another role has entered: what runs stops.
    virtual void forget() {}
};

/// The frame of the views of the Super Event: the event's duration and introduction, and the parts that each kind
/// picks from. It shows the player's recharge points wherever a kind puts them, following every change.
class RechargeActivityBase : public Sprite, public IRechargeActivityView {
public:
    struct Look {
        const char* ground;
        Size size;
        Rect duration, intro;
        double captionWidth;  // of "Duration" and "Intro", before their texts
        int textSize;
        Rect bar, barCaption;
        Point action;
        const char* actionSkin;
        int actionLabelId;  // 0 for none
        Rect score, scoreLine, reward, listGround, headAmount, headPrizes;
        const char *listGroundKey, *lineKey;
        double rowStep;  // between the lines that part the rows
        HeldRowPager::Look rows;
        Point rowsPlace;
        bool scoreSeparator;
    };
    static const Look& look();

protected:
    RechargeActivityBase() = default;
    void build() override;
    /// Each kind adds its own parts, from the frame's build.
    virtual void initUI() {}

    void setTexts(const std::string& time, const std::string& intro);
    void initProgressBar();
    void setProgress(int current, int target);
    void initRechargeBtn();
    virtual void onRechargeBtnClickHander() {}
    void initActivityRewardTxt();
    void initCurrentScoreTxt();
    virtual void changeScore(int score);
    void initScoreShap();
    void initListBg();
    void initShap();
    void initRechargeNumTxt(const std::string& text);
    void initGetGoodsTxt();
    /// The player's points of this moment.
    static int score();

    Ref<TextField> duration_, intro_, scoreValue_, amountHead_;
    Ref<ProgressBar> bar_;
    Ref<Button> rechargeBtn_;
};
