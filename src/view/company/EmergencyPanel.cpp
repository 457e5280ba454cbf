/*
 * Shows the story of an emergency with two answers to choose from, and sends the choice to the
 * server. layOut builds the widgets for either look, open passes an event to the window on show,
 * and setData writes its texts. OK and the close button both answer through sendAnswer, which
 * takes the event id from the company model, so the window itself keeps no event.
 */
#include "view/company/EmergencyPanel.h"

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/RadioItemGroup.h"
#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/prompts/PromptInfo.h"

namespace {

/// Answers count from 1. They always go to the newest emergency.
void sendAnswer(int answer) {
    // With no event in the model there is nothing to answer, and no message goes out.
    if (const auto& event = CompanyModelLocator::getInstance()->getWithdrawEventModel())
        CompanyCGMessage::CG_WITHDRAW_SELECTED(event->eventId, answer);
}

constexpr EmergencyPanelBase::Look emergencyPanelLook{.frame = "companyBorder",
                                                      .buttonSkin = "button",
                                                      .indent = "    ",
                                                      .textSize = 24,
                                                      .story = {28, 88, 464, 170},
                                                      .firstAnswer = {40, 272, 400, 58},
                                                      .buttonY = 396};
constexpr EmergencyPanelBase::Look webEmergencyPanelLook{.frame = "webEmergencyBg",
                                                         .buttonSkin = "webButtonYellow",
                                                         .indent = "",
                                                         .textSize = 14,
                                                         .story = {20, 54, 268, 116},
                                                         .firstAnswer = {28, 182, 224, 40},
                                                         .buttonY = 266};

}  // namespace

void EmergencyPanel::initPanel() {
    initBackground("panel520_470Bg");
    layOut(emergencyPanelLook);
}

void WebEmergencyPanel::initPanel() {
    initBackground("web308_314PanelBg");
    layOut(webEmergencyPanelLook);
}

// Fills the window only if it is on show; otherwise the event goes no further from here.
void EmergencyPanelBase::open(const WithdrawEventModel& event) {
    if (const auto panel = Doors::shown<IEmergencyPanel>(PanelType::PANEL_EMERGENCY)) panel->setData(event);
}

void EmergencyPanelBase::layOut(const Look& look) {
    // Copied because setData needs the indent and text size after layOut has returned.
    look_ = look;
    setTitle(tr(325));  // Emergency
    addFrame(this, look.frame, look.story);
    // Negative amounts shrink the box, which keeps the text clear of the frame.
    story_ = addLabel(this, "", look.story.inflated(-10, -8), {.size = look.textSize, .multiline = true, .leading = 3});
    for (int index = 0; index < 2; ++index) {
        // The second answer stands one answer height below the first: 272 and 330 in the first
        // look.
        const Point place = look.firstAnswer.topLeft() + Point{0, index * look.firstAnswer.height};
        answers_.push_back(add(CheckBox::create({.index = index, .inGroup = true}), place));
        answers_.back()->setLabelWidth(look.firstAnswer.width);
    }
    // The group gets its list once both boxes exist. Preselecting index 0 means that OK without
    // any tap sends answer 1.
    group_ = make<RadioItemGroup>();
    group_->setItemList(answers_);
    group_->setSelectedIndex(0);
    const auto ok = add(Button::create(tr(250), {this, &EmergencyPanelBase::confirm}, {.skin = look.buttonSkin}),
                        {0, look.buttonY});  // OK
    centerAt(ok, designSize().width / 2);
    // Closing counts as an answer, so the emergency does not stay open on the server side for want
    // of one.
    showCloseBtn({this, [] { sendAnswer(1); }});
}

void EmergencyPanelBase::setData(const WithdrawEventModel& event) {
    story_->setText(look_.indent + event.content);
    answers_[0]->setLabel(event.select1, look_.textSize);
    answers_[1]->setLabel(event.select2, look_.textSize);
}

void EmergencyPanelBase::confirm() {
    // A negative index means nothing is selected. The window then stays open and nothing is sent.
    if (group_->selectedIndex() < 0) return PromptInfo::showContent(tr(233));  // Choose an answer
    // Group indexes count from 0 and answers from 1, so the second box, index 1, is sent as 2.
    sendAnswer(group_->selectedIndex() + 1);
    close();
    answered();
}
