#pragma once

#include <string>
#include <vector>

#include "net/message/data/DiceData.h"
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
    void setTaskData(int finish, int finishImmediately, int giveUp, const std::string& desc,
                     const std::string& condition, const std::vector<TaskPrize>& prizes);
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
