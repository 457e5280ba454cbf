#include "view/settings/GameNoticeSetPanel.h"

#include <algorithm>

#include "components/CheckBox.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommonCGMessage.h"
#include "view/common/Labels.h"

namespace {

constexpr NoticeSetPanelBase::Look phoneLook{
    .textSize = 24,
    .hintId = 97,  // Choose tips
    .chooseAll = {40, 100},
    .hint = {230, 106, 250, 32},
    .list = {40, 168, 440, 390},
    .rowStep = 56,
};
constexpr NoticeSetPanelBase::Look tabletLook{
    .textSize = 16,
    .hintId = 96,  // Choose the consumption tips
    .chooseAll = {36, 66},
    .hint = {190, 66, 343, 24},
    .list = {36, 112, 497, 238},
    .rowStep = 34,
};

constexpr double ruleAboveList = 14;

}  // namespace

void NoticeSetPanelBase::initPanel() {
    initPage(20392);  // Settings
    addGround(true);
    chooseAll_ =
        add(CheckBox::create({.radio = false}, {this, [this] { tickAll(chooseAll_->selected()); }}), look_.chooseAll);
    chooseAll_->setLabel(tr(248), look_.textSize, ColorUtil::TitleLableColor, true);  // Choose All
    addLabel(this, tr(look_.hintId), look_.hint,
             {.size = look_.textSize - 2, .color = ColorUtil::TextColor, .align = Align::Right});
    add(make<Shape>())
        ->graphics()
        .beginFill(0xB9783C, 0.6)
        .drawRect(look_.list.x, look_.list.y - ruleAboveList, look_.list.width, 2);
    holder_ = make<Sprite>();
    scroller_ = add(make<Scroller>(look_.list.size(), DirectionType::VERTICAL, holder_), look_.list.topLeft());
    addButtons({this, &NoticeSetPanelBase::returnDefaultSet}, {this, &NoticeSetPanelBase::saveChanged});
}

void NoticeSetPanelBase::show() {
    SettingsPage::show();
    CommonCGMessage::CG_PAY_SHOW();
}

void NoticeSetPanelBase::setData(const std::vector<ConsumeConfirmData>& settings) {
    holder_->removeChildren();
    rows_.clear();
    for (const ConsumeConfirmData& setting : settings) {
        const auto box = holder_->add(CheckBox::create({.radio = false}, {this, &NoticeSetPanelBase::followRows}),
                                      {0, double(rows_.size()) * look_.rowStep});
        box->setLabel(setting.consumeName, look_.textSize);
        box->setSelected(setting.isShow != 0);
        rows_.push_back({setting.consumeType, box});
    }
    scroller_->update();
    followRows();
}

void NoticeSetPanelBase::followRows() {
    chooseAll_->setSelected(std::ranges::all_of(rows_, [](const Row& row) { return row.box->selected(); }));
}

void NoticeSetPanelBase::tickAll(bool ticked) {
    chooseAll_->setSelected(ticked);
    for (const Row& row : rows_) row.box->setSelected(ticked);
}

void NoticeSetPanelBase::saveChanged() {
    std::vector<CommonCGMessage::ConsumeConfirm> choice;
    for (const Row& row : rows_) choice.push_back({row.consumeType, row.box->selected()});
    CommonCGMessage::CG_SET_CONSUME_CONFIRM(choice);
}

void NoticeSetPanelBase::returnDefaultSet() {
    tickAll(true);
    saveChanged();
}

GameNoticeSetPanel::GameNoticeSetPanel() : NoticeSetPanelBase(phoneLook) {}
WebGameNoticeSetPanel::WebGameNoticeSetPanel() : NoticeSetPanelBase(tabletLook) {}
