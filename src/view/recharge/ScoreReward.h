#pragma once

#include "net/message/data/RechargeData.h"
#include "view/recharge/RechargeActivityBase.h"

class Bitmap;
class PropTipsItem;

/// The score lottery: twelve prizes on a ring around "Draw Prize". The server names the prize that a draw won, and
/// a light runs round the ring, slows down and stops on it, behind the busy mask; then the server's text shows.
class ScoreRewardBase : public RechargeActivityBase {
public:
    static constexpr int ITEM_NUM = 12;
    /// A run that has not stopped lowers its mask.
    ~ScoreRewardBase() override;
    struct Look {
        const char *ringGround, *ringInner, *buttonSkin, *goPicture;
        Rect ring;  // the grid of 3 rows and 5 columns that the cells border
        Point button;
        bool rewardLabel;
        bool separator;
    };

    void setData(const gc::GC_ACTIVITY_SCORE_LOTTERY_PRIZE& page, int activityId) override;
    void startPlayeEffect(int prizeId, const std::string& prompt) override;
    /// Stops a run without its prompt, and lowers its mask.
    void forget() override;
    bool running() const { return running_; }
    /// The lit cell, 0 to 11.
    int highlight() const { return index_; }
    Button* drawButton() const { return rechargeBtn_; }
    PropTipsItem* cell(int index) const { return cells_.at(std::size_t(index)); }
    /// The place of a cell on the 3 x 5 grid, numbered clockwise from the top left.
    static std::pair<int, int> rowAndColumn(int cell);

protected:
    ScoreRewardBase(Look&&) = delete;
    explicit ScoreRewardBase(const Look& look) : look_(look) {}

private:
    void initUI() override;
    void changeScore(int points) override;
    void onRechargeBtnClickHander() override;
    void step();
    void moveOn();
    void stop();

    const Look& look_;
    int activityId_ = 0, cost_ = 0;
    std::vector<ActivityChargeBondPrizeScoreLotteryInfoList> prizes_;
    std::array<Ref<PropTipsItem>, ITEM_NUM> cells_;
    Ref<Bitmap> go_;
    int index_ = 0, frame_ = 0, target_ = 0;
    bool lit_ = false, running_ = false;
    std::string prompt_;
};

class ScoreReward final : public ScoreRewardBase {
public:
    ScoreReward();
};

class WebScoreReward final : public ScoreRewardBase {
public:
    WebScoreReward();
};
