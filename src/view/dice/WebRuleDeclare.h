#pragma once

#include <string>
#include <vector>

#include "net/message/s2c/RushportGCMessage.h"
#include "platform/display/Sprite.h"
#include "view/common/lists/RowList.h"
#include "view/dice/TaskPrizeItem.h"

class ButtonWithTips;
class Button;
class DiceBoardView;
class Scroller;
class TextField;

/// Beside the tablet's dice board: the rules, or the task under way with its rewards and its three buttons, whose taps
/// the board's view sends.
class WebRuleDeclare final : public Sprite {
public:
    static constexpr double panelWidth = 230;

    explicit WebRuleDeclare(DiceBoardView& view) : view_(&view) {}

    void setRuleMsginfo(const std::string& rules) { ruleMsginfo_ = rules; }
    void showRoles();
    /// The task view, with the task's description, condition, rewards and the buttons that its flags offer.
    void setTaskData(const gc::GC_RUSH_PORT_TASK_BOARD& task);
    bool showsTask() const { return task_->visible(); }

    Ref<Button> done, quit;
    Ref<ButtonWithTips> finishNow;
    Ref<TextField> rulesText, desc, condition;
    RowList<TaskPrizeItem>* prizes() const { return prizes_; }

private:
    void build() override;

    Weak<DiceBoardView> view_;
    std::string ruleMsginfo_;
    std::vector<TaskPrize> shown_;
    Ref<Sprite> rules_, task_;
    Ref<Scroller> rulesScroller_;
    Ref<RowList<TaskPrizeItem>> prizes_;
};
