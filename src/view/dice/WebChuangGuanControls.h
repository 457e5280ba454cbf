#pragma once

#include <string>
#include <vector>

#include "view/common/lists/RowList.h"
#include "view/dice/DiceControls.h"
#include "view/dice/WebChuangGuanRuYi.h"

class NineSlice;
class ButtonWithTips;
class ShakeEffect;
class TextField;
class WebChuangGuanMap;
class WebRuleDeclare;

/// The tablet's controls of the dice board, inside and beside the loop of squares: the throw, the throws left and
/// their buy button, the lucky dice and the rules or the task. The die rolls once in the throw and stays there while
/// the runner walks.
class WebChuangGuanControls final : public DiceControls {
public:
    /// Above what the server has.
    static constexpr int mostLuckyDice = 8;

    WebChuangGuanControls(DiceBoardView& view, WebChuangGuanMap& board) : DiceControls(view), board_(&board) {}

    void showLeft(int count) override;
    void keepRules(const std::string& rules) override;
    void mapArrived(bool) override {}
    void showRules() override;
    void showTask(const std::optional<gc::GC_RUSH_PORT_TASK_BOARD>& task) override;
    void taskArrived(const gc::GC_RUSH_PORT_TASK_BOARD& task) override;
    void showLuckyDice(const std::vector<LuckyDice>& dice) override;
    void showCases(const std::vector<TreasureCase>& cases) override;
    void thrown() override { luckyUsable(false); }
    void resultArrived(const gc::GC_RUSH_PORT_ROCK&) override {}
    void roll(const gc::GC_RUSH_PORT_ROCK& result) override;
    void walkEnded(const gc::GC_RUSH_PORT_ROCK& result, bool task) override;

    ShakeEffect* shakeEffect() const { return shake_; }
    WebRuleDeclare* rules() const { return rules_; }
    NineSlice* timesBox() const { return timesBox_; }
    TextField* leftTimes() const { return leftTimes_; }
    ButtonWithTips* buy() const { return buy_; }
    RowList<WebChuangGuanRuYi>* luckyDice() const { return lucky_; }

private:
    void build() override;
    void luckyUsable(bool usable);

    Weak<WebChuangGuanMap> board_;
    Ref<ShakeEffect> shake_;
    Ref<NineSlice> timesBox_;
    Ref<TextField> leftTimes_;
    Ref<ButtonWithTips> buy_;
    Ref<WebRuleDeclare> rules_;
    Ref<RowList<WebChuangGuanRuYi>> lucky_;
    std::vector<LuckyDice> luckyShown_;
    bool luckyUsable_ = true;
};
