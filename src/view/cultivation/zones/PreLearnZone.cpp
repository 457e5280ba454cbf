/*
 * Lets the player pick a training duration for a secretary and start it, in a phone layout and a
 * tablet one. The shared base keeps the secretary's id, the durations and the radio group, and
 * asks a layout to draw each of its three rows as offered or missing. A layout's build makes the
 * rows and hands their boxes to the group, so it has to run before setData, which reaches the rows
 * by index. The Train button leads back to the base, which turns the chosen row into a request.
 */
#include "view/cultivation/zones/PreLearnZone.h"

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/DeviceLook.h"
#include "lang/Texts.h"
#include "net/message/c2s/TrainingCGMessage.h"
#include "net/message/data/SecretaryData.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsType.h"
#include "view/cultivation/zones/LearnStyle.h"

namespace {

constexpr Size phoneZone{520, 300}, tabletZone{300, 170};
constexpr double phoneRowStep = 60, tabletRowStep = 30;

std::string hoursOf(const TrainingTimeInfoData& duration) {
    return Joins::words(std::to_string(duration.time), tr(352));  // hr
}

std::string priceOf(const TrainingTimeInfoData& duration) {
    return Joins::words(Joins::words(tr(113), std::to_string(duration.cost)),  // Cost
                        StringUtil::getMoneyTypeName(duration.currencyType));
}

}  // namespace

/// A row of the phone's zone: a duration with its price, or a hint in their place.
class LearnItem final : public Sprite, public IComponentTouch {
public:
    explicit LearnItem(int row) : row_(row) {}

    void setData(const TrainingTimeInfoData& duration) { show(true, hoursOf(duration), priceOf(duration), ""); }
    void setHint(const std::string& markup) { show(false, "", "", markup); }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}
    bool isEventTerminator() const override { return true; }

    Ref<CheckBox> checkBox;

private:
    void build() override {
        checkBox = add(CheckBox::create({.index = row_, .inGroup = true}));
        hours_ = addLabel(this, "", {60, 2, 130, 34}, LearnStyle::phoneText);
        price_ = addLabel(this, "", {200, 2, 280, 34}, LearnStyle::phoneText);
        vipTxt_ = addLabel(this, "", {60, 2, 420, 34}, LearnStyle::phoneHint);
    }
    // Writes all four parts each time, so a row that changes between offer and hint keeps nothing
    // of its former state. The hint starts at the same x as the hours, so one of the two has to be
    // empty.
    void show(bool offered, const std::string& hours, const std::string& price, const std::string& hint) {
        checkBox->setVisible(offered);
        hours_->setText(hours);
        price_->setText(price);
        vipTxt_->setMarkup(hint);
    }

    int row_;
    Ref<TextField> hours_, price_, vipTxt_;
};

void PreLearnZoneBase::setBoxes(const std::vector<Ref<CheckBox>>& boxes) {
    group_.setItemList(boxes);
    group_.setSelectedIndex(0);
}

void PreLearnZoneBase::setData(const SecretaryData& secretary, const std::vector<TrainingTimeInfoData>& durations) {
    secretaryId_ = secretary.id;
    durations_ = durations;
    // With one duration, row 0 is offered, and rows 1 and 2 are missing numbers 0 and 1. Durations
    // past the third are kept but get no row.
    const int offered = int(durations_.size());
    for (int row = 0; row < rowCount; ++row)
        row < offered ? showDuration(row, durations_.at(row)) : showMissing(row, row - offered);
}

void PreLearnZoneBase::train() {
    const int row = group_.selectedIndex();
    // A row without a duration can still be the selected one, as the first is chosen before any
    // data arrives and a shorter list leaves the choice alone. Such a row sends nothing.
    if (row >= 0 && row < std::ssize(durations_))
        TrainingCGMessage::CG_START_TRAINING(secretaryId_, durations_.at(row).id, 1);
}

PreLearnZone::PreLearnZone() { ins = this; }

void PreLearnZone::build() {
    learnBtn = add(
        Button::create(tr(214), {this, [this] { train(); }}, {.skin = "yellowBigBtn", .color = 0xFFFFFF, .index = 1}),
        {0, 230});  // Train
    centerAt(learnBtn, phoneZone.width / 2);
    std::vector<Ref<CheckBox>> boxes;
    for (int row = 0; row < rowCount; ++row) {
        // Rows stand at y 30, 90 and 150, above the button at 230. The row makes its box in its
        // own build, so the box is read only after the row is added.
        rows_.push_back(add(make<LearnItem>(row), {30, 30 + row * phoneRowStep}));
        boxes.push_back(rows_.back()->checkBox);
    }
    setBoxes(boxes);
}

void PreLearnZone::showDuration(int row, const TrainingTimeInfoData& duration) { rows_.at(row)->setData(duration); }

void PreLearnZone::showMissing(int row, int missing) {
    rows_.at(row)->setHint(LearnStyle::tipLine(TipsType::SECRETARY_TRAIN_CHOOSE_PANEL_TIPS, missing));
}

WebPreLearnZone::WebPreLearnZone() { ins = this; }

void WebPreLearnZone::build() {
    // Over the boxes, at their left edge.
    addLabel(this, tr(217), {50, 4, tabletZone.width - 50, 26},
             {.size = deviceLook().text.label, .color = 0xFFBA4E});  // Duration
    for (int row = 0; row < rowCount; ++row)
        boxes_.push_back(add(CheckBox::create({.index = row, .inGroup = true}), {50, 38 + row * tabletRowStep}));
    setBoxes(boxes_);
    learnBtn =
        add(Button::create(tr(214), {this, [this] { train(); }}, {.skin = "webButtonYellow"}), {0, 134});  // Train
    centerAt(learnBtn, tabletZone.width / 2);
    LearnStyle::gild(learnBtn);
}

void WebPreLearnZone::showDuration(int row, const TrainingTimeInfoData& duration) {
    boxes_.at(row)->setLabel(hoursOf(duration) + "  " + priceOf(duration), deviceLook().text.info, 0xFFFFFF);
    // An earlier, shorter list may have hidden this box.
    boxes_.at(row)->setVisible(true);
}

// The tablet has no hint to show, so the count of missing rows goes unused.
void WebPreLearnZone::showMissing(int row, int) { boxes_.at(row)->setVisible(false); }
