/*
 * Edits the spending confirmations as one tick for each setting, held apart from the check boxes
 * because the list has boxes only for the rows in its window. setData loads the ticks, a tapped
 * box is read back by followRows, and Choose All goes through tickAll to ticks and boxes alike.
 * Ticks are sent only by saveChanged, which the Default button also runs.
 */
#include "view/settings/GameNoticeSetPanel.h"

#include <algorithm>
#include <functional>

#include "lang/Texts.h"
#include "net/message/c2s/CommonCGMessage.h"
#include "shell/events/SettingsEvents.h"
#include "view/common/Labels.h"

namespace {

// The window holds just under seven rows, 390 / 56; the tablet's holds exactly seven, 238 / 34.
constexpr NoticeSetPanelBase::Look phoneLook{
    .hintId = 97,  // Choose tips
    .hintLook = {},
    .chooseAll = {40, 100},
    .hint = {240, 100, 240, 40},
    .list = {40, 168, 440, 390},
    .rowStep = 56,
};
constexpr NoticeSetPanelBase::Look tabletLook{
    .hintId = 96,  // Choose the consumption tips
    .hintLook = {.size = 14},
    .chooseAll = {36, 66},
    .hint = {200, 68, 333, 24},
    .list = {36, 112, 497, 238},
    .rowStep = 34,
};

// On the phone this puts the line at y = 168 - 14 = 154.
constexpr double ruleAboveList = 14;

}  // namespace

void NoticeSetPanelBase::initPanel() {
    initPage(20392);  // Settings
    addGround(true);
    chooseAll_ =
        add(CheckBox::create({.radio = false}, {this, [this] { tickAll(chooseAll_->selected()); }}), look_.chooseAll);
    chooseAll_->setLabel(tr(248));  // Choose All, as the rows read: the check box's own label
    addLabel(this, tr(look_.hintId), look_.hint, look_.hintLook);
    add(make<Shape>())
        ->graphics()
        .beginFill(0xB9783C, 0.6)
        .drawRect(look_.list.x, look_.list.y - ruleAboveList, look_.list.width, 2);
    rows_ = add(RowList<CheckBox>::create(
                    {.step = {0, look_.rowStep}, .view = look_.list.size()},
                    {.make = {this, &NoticeSetPanelBase::makeRow}, .fill = {this, &NoticeSetPanelBase::fillRow}}),
                look_.list.topLeft());
    addButtons({this, &NoticeSetPanelBase::returnDefaultSet}, {this, &NoticeSetPanelBase::saveChanged});
    NResponder::add(ApplicationCMD::SPENDING_CONFIRMATIONS, this, &NoticeSetPanelBase::setData);
}

void NoticeSetPanelBase::didShow() {
    SettingsPage::didShow();
    CommonCGMessage::CG_PAY_SHOW();
}

void NoticeSetPanelBase::setData(const std::vector<ConsumeConfirmData>& settings) {
    settings_ = settings;
    ticked_.clear();
    for (const ConsumeConfirmData& setting : settings) ticked_.push_back(setting.isShow != 0);
    // Both vectors must be complete by now, as fillRow indexes them by position.
    rows_->setCount(int(settings.size()));
    // Sets Choose All to match the new ticks. The boxes must already show them, since followRows
    // copies the boxes back into ticked_.
    followRows();
}

void NoticeSetPanelBase::fillRow(CheckBox& box, int position) {
    const ConsumeConfirmData& setting = settings_[std::size_t(position)];
    box.setLabel(setting.consumeName);
    box.setSelected(ticked_[std::size_t(position)]);
}

// The callback does not say which box was tapped, so every box in the window is read back. Ticks
// outside the window keep their values.
void NoticeSetPanelBase::followRows() {
    for (int position = rows_->firstShown(); position < rows_->endShown(); ++position)
        ticked_[std::size_t(position)] = rows_->row(position)->selected();
    // One clear tick anywhere, even out of sight, clears Choose All. With no settings at all,
    // all_of is true and the box is ticked.
    chooseAll_->setSelected(std::ranges::all_of(ticked_, std::identity()));
}

// Sets Choose All itself because returnDefaultSet calls this without a tap on that box. The vector
// covers rows out of sight, and the loop updates the boxes already on show.
void NoticeSetPanelBase::tickAll(bool ticked) {
    chooseAll_->setSelected(ticked);
    std::fill(ticked_.begin(), ticked_.end(), ticked);
    for (CheckBox* box : rows_->rows()) box->setSelected(ticked);
}

void NoticeSetPanelBase::saveChanged() {
    std::vector<CommonCGMessage::ConsumeConfirm> choice;
    // Sends every setting, changed or not. The shared index is valid because setData fills
    // settings_ and ticked_ together, with equal lengths.
    for (std::size_t i = 0; i < settings_.size(); ++i) choice.push_back({settings_[i].consumeType, ticked_[i]});
    CommonCGMessage::CG_SET_CONSUME_CONFIRM(choice);
}

// The default is a tick on every setting, and it is sent at once, without waiting for Save.
void NoticeSetPanelBase::returnDefaultSet() {
    tickAll(true);
    saveChanged();
}

GameNoticeSetPanel::GameNoticeSetPanel() : NoticeSetPanelBase(phoneLook) {}
WebGameNoticeSetPanel::WebGameNoticeSetPanel() : NoticeSetPanelBase(tabletLook) {}
