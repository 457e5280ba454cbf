#pragma once

#include <optional>

#include "net/message/s2c/RushportGCMessage.h"
#include "platform/display/Sprite.h"

class DiceBoard;
class DiceControls;

/// The dice board of both trees: the board of squares and the tree's controls beside it. It follows the server's
/// board, task, lucky dice, cases and throws, sends every request of the board, walks each result and holds the task
/// that comes during a throw until the runner stops. The screens only host it, and the controls hand it the player's
/// taps; its look says what the trees do differently.
class DiceBoardView final : public Sprite {
public:
    /// How a tree runs a throw and a task.
    enum class Course {
        /// A throw lasts until its walk has ended, a new board comes or the rules show. A task that comes while no
        /// throw is under way takes the task view at once, and the task view without a task that waited shows the
        /// rules. The board that leaves the stage stops its walk, and the controls put the throw away.
        phone,
        /// A throw ends as a result that starts no task comes, else as its walk ends. A task that comes while no throw
        /// is under way goes to the controls as it is, and the task view without a task that waited stays as it was.
        /// Leaving the stage stops nothing: a walk under way ends out of sight.
        tablet,
    };

    /// A tree's board and the controls that go with it, made together.
    struct Parts {
        Ref<DiceBoard> board;
        Ref<DiceControls> controls;
    };

    struct Look {
        Parts (*make)(DiceBoardView& view);
        Course course;
    };

    /// The task's buttons that show.
    struct TaskButtons {
        bool done, finishNow, quit;
    };
    /// Done alone, quit alone, or finish now and quit, by the task's three flags; any other set of them leaves the
    /// buttons as they were.
    static std::optional<TaskButtons> taskButtons(int finish, int finishImmediately, int giveUp);

    /// `shown` tells whether the screen that hosts it is on view.
    DiceBoardView(const Look& look, Callback<bool()> shown) : look_(look), shown_(std::move(shown)) {}
    DiceBoardView(Look&&, Callback<bool()>) = delete;

    /// The player throws: the request goes, and the board waits for its result and the walk.
    void throwDie();
    /// The player throws a lucky die of that kind for that face: the request goes, and the board waits as for a throw.
    void throwLucky(int kind, int face);
    /// The task under way is handed in, finished at once or given up; what follows comes from the server.
    void finishTask();
    void finishTaskNow();
    void giveUpTask();
    /// More throws, and the lucky die of that kind, are bought.
    void buyThrows();
    void buyLuckyDie(int kind);
    /// The die has rolled: the runner walks the last result.
    void rolled();

    /// From a throw's request until its walk has ended.
    bool throwing() const { return throwing_; }
    bool shown() const { return shown_(); }
    DiceBoard* board() const { return board_; }
    DiceControls* controls() const { return controls_; }

private:
    void build() override;
    void mapArrived(const gc::GC_RUSH_PORT_MAP& map);
    void taskArrived(const gc::GC_RUSH_PORT_TASK_BOARD& task);
    void throwArrived(const gc::GC_RUSH_PORT_ROCK& result);
    void walkEnded();
    void left();
    void showTaskView();
    void showRuleView();

    const Look& look_;
    const Callback<bool()> shown_;
    Ref<DiceBoard> board_;
    Ref<DiceControls> controls_;
    bool throwing_ = false;
    std::optional<gc::GC_RUSH_PORT_ROCK> result_;
    std::optional<gc::GC_RUSH_PORT_TASK_BOARD> task_;  // until the task view takes it
};
