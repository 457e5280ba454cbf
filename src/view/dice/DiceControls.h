#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/message/s2c/RushportGCMessage.h"
#include "platform/display/Sprite.h"

class DiceBoardView;

/// What a tree shows of the dice board beside its squares: the throw and its die, the throws left, the lucky dice, the
/// prize cases, the rules and the task. The board's view hands it what the server sends; it hands the view the
/// player's throw and the end of the roll.
class DiceControls : public Sprite {
public:
    virtual void showLeft(int count) = 0;
    virtual void keepRules(const std::string& rules) = 0;
    /// A new board, with a task under way or at rest.
    virtual void mapArrived(bool taskUnderWay) = 0;
    virtual void showRules() = 0;
    /// The task view, with the task that waited, if any.
    virtual void showTask(const std::optional<gc::GC_RUSH_PORT_TASK_BOARD>& task) = 0;
    /// A task that came while no throw was under way, on a tree whose task view does not take it.
    virtual void taskArrived(const gc::GC_RUSH_PORT_TASK_BOARD&) {}
    virtual void showLuckyDice(const std::vector<LuckyDice>& dice) = 0;
    virtual void showCases(const std::vector<TreasureCase>& cases) = 0;
    /// The throw has been asked for.
    virtual void thrown() {}
    /// A result, before the board walks it or goes back to the rules.
    virtual void resultArrived(const gc::GC_RUSH_PORT_ROCK& result) = 0;
    /// Rolls the die to the face it came to rest on (`Die::rolled`), and then has the view walk the throw
    /// (`DiceBoardView::rolled`).
    virtual void roll(const gc::GC_RUSH_PORT_ROCK& result) = 0;
    /// The runner has stopped; `task` tells that the task view shows now.
    virtual void walkEnded(const gc::GC_RUSH_PORT_ROCK& result, bool task) = 0;
    /// As the board leaves the stage, on a tree whose walk stops then (`DiceBoardView::Course`).
    virtual void leave() {}

protected:
    explicit DiceControls(DiceBoardView& view);
    DiceBoardView* view() const { return view_.get(); }

private:
    Weak<DiceBoardView> view_;
};
