/*
 * Connects the server's dice messages to the board and the controls. A throw sends a request; its
 * result is stored in result_ and rolled by the controls, which call rolled to start the walk, and
 * walkEnded closes the throw. Meanwhile throwing_ holds back a new task in task_ until the runner
 * stops. Where phone and tablet differ, look_.course decides.
 */
#include "view/dice/DiceBoardView.h"

#include <tuple>
#include <utility>

#include "net/message/c2s/RushportCGMessage.h"
#include "platform/display/Event.h"
#include "shell/LogManager.h"
#include "shell/NResponder.h"
#include "shell/events/DiceEvents.h"
#include "view/dice/DiceBoard.h"
#include "view/dice/DiceControls.h"

// The view owns its controls, so they point back weakly; a strong reference would keep both alive.
DiceControls::DiceControls(DiceBoardView& view) : view_(&view) {}

void DiceBoardView::build() {
    // While make runs, board_ and controls_ are still empty, so the parts cannot reach each other
    // through the view yet. The message handlers below use both and are added after them.
    Parts parts = look_.make(*this);
    board_ = add(std::move(parts.board));
    controls_ = add(std::move(parts.controls));
    on(EventType::RemovedFromStage).connect(this, [this](Event&) { left(); });
    NResponder::add(ApplicationCMD::DICE_BOARD, this, &DiceBoardView::mapArrived);
    NResponder::add(ApplicationCMD::DICE_BOARD_TASK, this, &DiceBoardView::taskArrived);
    NResponder::add(ApplicationCMD::DICE_BOARD_LUCKY_DICE, this,
                    [this](const gc::GC_RUSH_PORT_DICE& dice) { controls_->showLuckyDice(dice.dice); });
    NResponder::add(ApplicationCMD::DICE_BOARD_CASES, this,
                    [this](const gc::GC_RUSH_PORT_CASE& cases) { controls_->showCases(cases.cases); });
    NResponder::add(ApplicationCMD::DICE_BOARD_THROW, this, &DiceBoardView::throwArrived);
}

void DiceBoardView::throwDie() {
    logDebug("dice board: a throw");
    RushportCGMessage::CG_RUSH_PORT_ROCK();
    throwing_ = true;
    controls_->thrown();
}

void DiceBoardView::throwLucky(int kind, int face) {
    logDebug("dice board: a lucky throw");
    RushportCGMessage::CG_RUSH_PORT_ROCK_LUCKY_DICE(kind, face);
    throwing_ = true;
}

void DiceBoardView::finishTask() { RushportCGMessage::CG_RUSH_PORT_FINISH_TASK(); }

void DiceBoardView::finishTaskNow() { RushportCGMessage::CG_RUSH_PORT_FINISH_NOW_TASK(); }

void DiceBoardView::giveUpTask() { RushportCGMessage::CG_RUSH_PORT_GIVE_UP_TASK(); }

void DiceBoardView::buyThrows() { RushportCGMessage::CG_RUSH_PORT_BUY_RICE_TIMES(); }

void DiceBoardView::buyLuckyDie(int kind) { RushportCGMessage::CG_RUSH_PORT_BUY_LUCKY_DICE(kind); }

std::optional<DiceBoardView::TaskButtons> DiceBoardView::taskButtons(int finish, int finishImmediately, int giveUp) {
    // The flags count only as a whole: 0, 1, 1 shows finish now and quit, while 1, 1, 0 matches no
    // row and gives nullopt.
    const auto flags = std::tuple{finish, finishImmediately, giveUp};
    if (flags == std::tuple{1, 0, 0}) return TaskButtons{.done = true, .finishNow = false, .quit = false};
    if (flags == std::tuple{0, 0, 1}) return TaskButtons{.done = false, .finishNow = false, .quit = true};
    if (flags == std::tuple{0, 1, 1}) return TaskButtons{.done = false, .finishNow = true, .quit = true};
    return std::nullopt;
}

void DiceBoardView::mapArrived(const gc::GC_RUSH_PORT_MAP& map) {
    // Placing the runner below drops a walk without its callback. Were the flag left set, a task
    // that comes next would wait for an end that never arrives.
    if (look_.course == Course::phone) throwing_ = false;
    board_->setMapPointMsginfo(map.squares);
    controls_->showLeft(map.throwsLeft);
    controls_->keepRules(map.rules);
    board_->setRunnerPosition(map.position);
    // No task is under way, so nothing of the last throw stays in view.
    if (map.hasTask != 1) result_.reset();
    controls_->mapArrived(map.hasTask == 1);
    map.hasTask == 1 ? showTaskView() : showRuleView();
}

/// A task that comes during a throw waits until the runner stops.
void DiceBoardView::taskArrived(const gc::GC_RUSH_PORT_TASK_BOARD& task) {
    // Stored even when it is shown at once, since showTaskView takes the task from here. A newer
    // task replaces one that waits.
    task_ = task;
    if (throwing_) return;
    look_.course == Course::phone ? showTaskView() : controls_->taskArrived(task);
}

void DiceBoardView::throwArrived(const gc::GC_RUSH_PORT_ROCK& result) {
    controls_->showLeft(result.throwsLeft);
    controls_->resultArrived(result);
    // Cleared before the walk, so walkEnded finds no throw and leaves the task view alone.
    if (result.hasTask == 0 && look_.course == Course::tablet) throwing_ = false;
    if (result.hasTask == 0 && !result.points.thrown()) return showRuleView();
    // Kept before the roll starts, because rolled and walkEnded read it from here.
    result_ = result;
    if (result.points.rolled()) controls_->roll(result);
}

void DiceBoardView::rolled() {
    // A board without a task may have cleared the result while the die rolled; then there is
    // nothing to walk.
    if (!result_) return;
    board_->walk(result_->position, result_->throwsGained, result_->casePrize, {this, &DiceBoardView::walkEnded});
}

void DiceBoardView::walkEnded() {
    if (!result_) return;
    controls_->showLeft(result_->throwsLeftOnArrival);
    // Read before showTaskView, which on the phone can fall back to the rules and clear throwing_
    // on the way.
    const bool task = throwing_;
    if (task) showTaskView();
    throwing_ = false;
    controls_->walkEnded(*result_, task);
}

/// On the phone, the board that leaves the stage stands the runner where it is, and its controls put the throw away.
void DiceBoardView::left() {
    if (look_.course != Course::phone) return;
    board_->stopAllStep();
    controls_->leave();
}

void DiceBoardView::showTaskView() {
    // Taking the task out means that it is shown once; a second call finds none.
    std::optional<gc::GC_RUSH_PORT_TASK_BOARD> task = std::exchange(task_, std::nullopt);
    if (!task && look_.course == Course::phone) return showRuleView();
    controls_->showTask(task);
}

void DiceBoardView::showRuleView() {
    if (look_.course == Course::phone) throwing_ = false;
    controls_->showRules();
}
