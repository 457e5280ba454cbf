/*
 * Holds two panels on one ground, the rules and the task, and shows one at a time by switching the
 * visibility of their sprites. The rules text is stored first and set into its field when
 * showRoles() runs. A task arrives whole through setTaskData(), which fills the texts, the rewards
 * and the buttons. Button taps go to the board's view, and links in the condition go to
 * LinkManager.
 */
#include "view/dice/WebRuleDeclare.h"

#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/Pictures.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "platform/text/TextField.h"
#include "utils/TextUtils.h"
#include "view/common/Labels.h"
#include "view/common/links/LinkManager.h"
#include "view/common/tips/TipsType.h"
#include "view/dice/DiceBoardView.h"

namespace {

// Gold headings and white text: the text field's black does not read on the panel's dark ground. A heading at the
// field's own 32 would not stand in the 22 px over its rule.
constexpr int textSize = 13, headingSize = 14;
constexpr Color heading = 0xFFE08A, ink = 0xFFFFFF;
constexpr double panelHeight = 420;
// The centre is midway between the sides: (20 + 134) / 2 = 77.
constexpr double buttonsY = 385, centreX = 77, leftX = 20, rightX = 134;
const TaskPrizeItem::Look webPrizeLook{.money = {.offset = {24, 2}, .size = 13, .tip = true}, .shortAmount = false};

}  // namespace

void WebRuleDeclare::build() {
    addFrame(this, "webBlackRectBg", {0, 0, panelWidth, panelHeight});
    rules_ = add(make<Sprite>());
    addLabel(rules_, tr("chuang_guan_rule_declare"), {10, 8, panelWidth - 20, 20},
             {.size = headingSize, .color = heading});  // Rules
    addFrame(rules_, "line", {10, 32, panelWidth - 20, 2});
    rulesText = TextUtils::createTextField(
        "",
        {.size = textSize, .color = ink, .width = panelWidth - 30, .multiline = true, .leading = 3, .markup = true});
    // The window is 210 by 370, and the text is 200 wide, which leaves 10 at its side.
    rulesScroller_ = rules_->add(
        make<Scroller>(Size{panelWidth - 20, panelHeight - 50}, DirectionType::VERTICAL, rulesText.get()), {10, 40});

    task_ = add(make<Sprite>());
    const Label headingLook{.size = headingSize, .color = heading};
    const Label body{.size = textSize, .color = ink, .multiline = true, .markup = true};
    addLabel(task_, tr(497), {10, 8, panelWidth - 20, 20}, headingLook);  // Details
    addFrame(task_, "line", {10, 30, panelWidth - 20, 2});
    desc = addLabel(task_, "", {10, 36, panelWidth - 20, 80}, body);
    addLabel(task_, tr("chuang_guan_finish_condition"), {10, 120, panelWidth - 20, 20}, headingLook);  // Req.
    addFrame(task_, "line", {10, 142, panelWidth - 20, 2});
    // Unlike the description, this label is touchable, because its markup may hold links that the
    // player taps.
    condition = addLabel(task_, "", {10, 148, panelWidth - 20, 80},
                         {.size = textSize, .color = ink, .multiline = true, .touchable = true, .markup = true});
    condition->linkActivated.connect(this, [](const std::string& code) { LinkManager::link(code); });
    addLabel(task_, tr(495), {10, 232, panelWidth - 20, 20}, headingLook);  // Reward
    addFrame(task_, "line", {10, 254, panelWidth - 20, 2});
    // The window shows four rewards of 30 px. It ends at 260 + 120 = 380, just above the closing
    // line at 381, and further rewards lie beyond it.
    prizes_ =
        task_->add(RowList<TaskPrizeItem>::create(
                       {.step = {0, 30}, .view = {panelWidth - 20, 120}},
                       {.make = {this, [] { return make<TaskPrizeItem>(webPrizeLook); }},
                        .fill = {this, [this](TaskPrizeItem& item, int i) { item.setData(shown_[std::size_t(i)]); }}}),
                   {10, 260});
    addFrame(task_, "line", {10, 381, panelWidth - 20, 2});  // closes the rewards off from the buttons
    finishNow = task_->add(Button::create<ButtonWithTips>(tr(177), {this, [this](Button*) { view_->finishTaskNow(); }}),
                           {leftX, buttonsY});  // Finish
    finishNow->tipsId = TipsType::CHUANG_GUAN_FINISH;
    done = task_->add(Button::create(tr("chuang_guan_finish_task"), {this, [this](Button*) { view_->finishTask(); }}),
                      {centreX, buttonsY});  // Done
    quit = task_->add(Button::create(tr(69), {this, [this](Button*) { view_->giveUpTask(); }}),
                      {rightX, buttonsY});  // Quit
    // The buttons stay hidden until a task's flags say which of them to offer.
    for (Button* button : {static_cast<Button*>(finishNow.get()), done.get(), quit.get()}) button->setVisible(false);
    showRoles();
}

void WebRuleDeclare::showRoles() {
    task_->setVisible(false);
    rules_->setVisible(true);
    // The text is set again at each showing, so rules stored while a task was on show appear now.
    // The scroller is updated afterwards because the length of its content may have changed.
    rulesText->setMarkup(ruleMsginfo_);
    rulesScroller_->update();
}

void WebRuleDeclare::setTaskData(const gc::GC_RUSH_PORT_TASK_BOARD& task) {
    desc->setMarkup(task.desc);
    condition->setMarkup(task.condition);
    rules_->setVisible(false);
    task_->setVisible(true);
    // The fill callback reads shown_ by index, so the list is replaced before its count is set.
    shown_ = TaskPrizeItem::shown(task.prizes);
    prizes_->setCount(int(shown_.size()));
    const auto shown = DiceBoardView::taskButtons(task.finish, task.finishImmediately, task.giveUp);
    // Without a choice from taskButtons() the buttons keep the visibility and places of the task
    // before, while texts and rewards are already the new ones.
    if (!shown) return;
    done->setVisible(shown->done);
    finishNow->setVisible(shown->finishNow);
    quit->setVisible(shown->quit);
    // One button stands in the middle, two at the sides.
    done->setX(centreX);
    finishNow->setX(leftX);
    // Quit moves aside to 134 when the finish-now button takes 20. Without that button it stands
    // at 77, the same place as the done button.
    quit->setX(shown->finishNow ? rightX : centreX);
}
