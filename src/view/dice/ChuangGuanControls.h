#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/message/s2c/RushportGCMessage.h"
#include "view/common/lists/RowList.h"
#include "view/dice/DiceControls.h"
#include "view/dice/GuanQiaPrize.h"
#include "view/dice/TaskPrizeItem.h"

class Bitmap;
class Button;
class ButtonWithTips;
class DiceRoll;
class MainSceneButtonWithNum;
class TextField;

/// The phone's column of prize cases down the left edge, which slides away and back.
class PrizeContiner final : public Sprite {
public:
    /// Above the cases that a board has.
    static constexpr int mostCases = 16;
    static constexpr double openX = -5, hiddenX = -137;

    /// Where the column slides to.
    enum class Slide { hide, open };

    explicit PrizeContiner(Callback<void(Slide)> slid) : slid_(std::move(slid)) {}

    void showCases(const std::vector<TreasureCase>& cases);
    RowList<GuanQiaPrize>* cases() const { return cases_; }
    Ref<ButtonWithTips> hide, open;

private:
    void build() override;
    void slide(Slide to);

    Callback<void(Slide)> slid_;
    std::vector<TreasureCase> shown_;
    Ref<RowList<GuanQiaPrize>> cases_;
};

/// The rewards of the phone's task: a caption and a strip of amounts that is dragged across.
class TaskPrizeShow final : public Sprite {
public:
    void showPrize(const std::vector<TaskPrize>& prizes);
    RowList<TaskPrizeItem>* items() const { return items_; }

private:
    void build() override;

    std::vector<TaskPrize> prizes_;
    Ref<RowList<TaskPrizeItem>> items_;
};

/// The phone's controls of the dice board: the throw and the lucky dice, the task along the bottom and the prize cases
/// down the side. The throw rolls a die under a cup, which flies into the throw's place before the runner walks.
class ChuangGuanControls final : public DiceControls {
public:
    /// Where the throw stands. From `asked` to `flying` the die is on its way from the roll to the throw's place.
    enum class Phase {
        ready,    // no throw is on its way
        asked,    // the roll is asked for, and its strip is on its way
        rolling,  // the strip plays, and a press rolls it on
        lifting,  // the cup is lifted off the big die
        flying,   // the die flies to the throw's place, and the column's slide leaves it alone
    };

    explicit ChuangGuanControls(DiceBoardView& view) : DiceControls(view) {}

    int throwsShown() const { return count_; }
    Phase phase() const { return phase_; }
    bool rolling() const { return phase_ == Phase::rolling; }
    bool luckyUsable() const { return luckyUsable_; }
    /// The device's shake throws while this board holds it.
    bool sensorArmed() const;

    void showLeft(int count) override;
    void keepRules(const std::string& rules) override { rules_ = rules; }
    void mapArrived(bool taskUnderWay) override;
    void showRules() override;
    void showTask(const std::optional<gc::GC_RUSH_PORT_TASK_BOARD>& task) override;
    void showLuckyDice(const std::vector<LuckyDice>& dice) override;
    void showCases(const std::vector<TreasureCase>& cases) override { prizes->showCases(cases); }
    void resultArrived(const gc::GC_RUSH_PORT_ROCK& result) override;
    void roll(const gc::GC_RUSH_PORT_ROCK& result) override;
    void walkEnded(const gc::GC_RUSH_PORT_ROCK& result, bool task) override;
    void leave() override;

    Ref<Button> back, rules, done, finishNow, quit, taskName;
    Ref<MainSceneButtonWithNum> throwButton;
    Ref<ButtonWithTips> firstLucky, secondLucky;
    Ref<TextField> goal;
    Ref<Bitmap> die, doingTask;
    Ref<PrizeContiner> prizes;
    Ref<TaskPrizeShow> taskPrizes;

private:
    enum Control { BACK, RULES, DONE, FINISH_NOW, QUIT, TASK_NAME, THROW, FIRST_LUCKY, SECOND_LUCKY };

    void build() override;
    void tapHandler(Button* button);
    void throwTrigger(bool pressed);
    void startRoll();
    void dieShown();
    void cupGone();
    void dieArrived();
    void keepUnplayed(const gc::GC_RUSH_PORT_ROCK& result);
    void backToThrow();
    void tapLucky(std::size_t which);
    void columnSlid(PrizeContiner::Slide to);
    void armSensor(bool on);
    bool onItsWay() const { return phase_ >= Phase::asked; }
    Point diePlace() const;
    void placeFlag(Point dieAt);

    Ref<DiceRoll> roll_;
    int count_ = 0;
    std::string rules_;
    int taskLink_ = -1;
    Phase phase_ = Phase::ready;
    // Whether the lucky dice may be used, which follows the throws, the task and the rules each in its own step and so
    // is no phase of the throw: a rules view that comes while a die is on its way frees them at once.
    bool luckyUsable_ = true;
    std::optional<gc::GC_RUSH_PORT_ROCK> rolled_;  // the last throw handed to roll, until a board without a task
    std::vector<LuckyDice> lucky_;
};
