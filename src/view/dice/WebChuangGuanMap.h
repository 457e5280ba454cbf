#pragma once

#include <array>
#include <string>
#include <vector>

#include "net/message/s2c/RushportGCMessage.h"
#include "view/common/lists/RowList.h"
#include "view/dice/DiceBoard.h"
#include "view/dice/GuanQiaPrize.h"
#include "view/dice/WebChuangGuanRuYi.h"

class Bitmap;
class ButtonWithTips;
class ShakeEffect;
class TextField;
class WebRuleDeclare;

/// The tablet's dice board, which fits the screen: the squares with five buildings over them, the throw, the throws
/// left, the lucky dice, the prize cases and the rules or the task beside it.
class WebChuangGuanMap final : public DiceBoard {
public:
    static constexpr int buildings = 5;
    /// Above what the server has.
    static constexpr int mostLuckyDice = 8, mostCases = 8;

    explicit WebChuangGuanMap(Point groundAt);

    void setRunnerPosition(int square);
    void showLeftTimes(int count);
    void setRule(const std::string& rules = {});
    void showRule();
    void showTasking();
    void setTask(const gc::GC_RUSH_PORT_TASK_BOARD& task);
    void showRuYiTou(const std::vector<LuckyDice>& dice);
    void showCurrentGuanQiaPrize(const std::vector<TreasureCase>& cases);
    void shakeResult(const gc::GC_RUSH_PORT_ROCK& result);

    ShakeEffect* shakeEffect() const { return shake_; }
    WebRuleDeclare* rules() const { return rules_; }
    TextField* leftTimes() const { return leftTimes_; }
    ButtonWithTips* buy() const { return buy_; }
    Bitmap* building(int index) const { return buildings_.at(std::size_t(index)); }
    RowList<WebChuangGuanRuYi>* luckyDice() const { return lucky_; }
    RowList<GuanQiaPrize>* cases() const { return cases_; }

private:
    void build() override;
    void throwDie();
    void walkStart();
    void luckyUsable(bool usable);
    void updateBuildings();
    void passing() override;
    void runnerMoved(double x, double y) override;
    void walkEnded() override;

    const Point groundAt_;
    Ref<Sprite> layer_, figures_;
    Ref<ShakeEffect> shake_;
    Ref<TextField> leftTimes_;
    Ref<ButtonWithTips> buy_;
    Ref<WebRuleDeclare> rules_;
    Ref<RowList<WebChuangGuanRuYi>> lucky_;
    Ref<RowList<GuanQiaPrize>> cases_;
    std::array<Ref<Bitmap>, buildings> buildings_;
    std::vector<LuckyDice> luckyShown_;
    std::vector<TreasureCase> casesShown_;
    bool luckyUsable_ = true;
    int canAddTimes_ = 0, lastTotalNum_ = -1, lastPosition_ = 0;
    std::string passmissionPrompt_;
    bool walkOn_ = false;  // a later result came during the walk
    int lastHeading_ = -1;
};
