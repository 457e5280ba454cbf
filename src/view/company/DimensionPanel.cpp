/*
 * Lays out and fills the window that offers to expand a branch, in two versions that differ only
 * in background and a table of sizes, positions and button skin. Each version's initPanel sets its
 * background and hands its table to layOut, which creates the labels empty. setData then writes
 * the server's offer into those labels, so layOut has to come first. The branch id kept from the
 * latest offer is what expand sends back when the button is pressed.
 */
#include "view/company/DimensionPanel.h"

#include <fmt/format.h>

#include "components/Button.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "net/message/s2c/CompanyGCMessage.h"
#include "platform/text/Markup.h"
#include "resource/PathProxy.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

namespace {

// Green when the condition is met, red when it is not. The result is markup, so it belongs in
// setMarkup; setText is for plain strings.
std::string asCondition(const std::string& text, bool met) { return colored(text, met ? 0x33FF00 : 0xFE0000); }

constexpr DimensionPanelBase::Look dimensionPanelLook{.buttonSkin = "button",
                                                      .textSize = 24,
                                                      .headingSize = 24,
                                                      .ground = {20, 82, 480, 440},
                                                      .icon = {38, 108, 80, 80},
                                                      .rowHeight = 34,
                                                      .buttonY = 216,
                                                      .scalesY = 290};
constexpr DimensionPanelBase::Look webSubcompanyDimensionPanelLook{.buttonSkin = "webButtonYellow",
                                                                   .textSize = 13,
                                                                   .headingSize = 14,
                                                                   .ground = {16, 50, 296, 316},
                                                                   .icon = {30, 72, 50, 50},
                                                                   .rowHeight = 23,
                                                                   .buttonY = 150,
                                                                   .scalesY = 204};

}  // namespace

void DimensionPanel::initPanel() {
    initBackground("panel520_540Bg");
    layOut(dimensionPanelLook);
}

void WebSubcompanyDimensionPanel::initPanel() {
    initBackground("web328_381PanelBg");
    layOut(webSubcompanyDimensionPanelLook);
}

// Creates every widget once, without data. Positions come from the look alone, so a new layout
// needs a new table and no new code.
void DimensionPanelBase::layOut(const Look& look) {
    // Kept because setData passes the size to the quality names, and the look itself is not
    // stored.
    textSize_ = look.textSize;
    setTitle(tr(10059));  // Expand
    showCloseBtn();
    addFrame(this, "blackRectBg", look.ground);
    icon_ = add(make<GameImage>(GameImageType::ITEM_ICON, true), look.icon.topLeft());
    icon_->setSize(look.icon.width, look.icon.height);

    const Label body{.size = look.textSize, .color = 0xFFFFFF};
    // Text starts 12 to the right of the icon and stops 10 short of the ground's edge. In the
    // first look that is from 38 + 80 + 12 = 130 to 20 + 480 - 10 = 490.
    const double left = look.icon.right() + 12, right = look.ground.right() - 10;
    // Rows start 14 below the top of the ground: at 96, 130 and 164 in the first look.
    const auto addRow = [&](int index) {
        return addLabel(this, "", {left, look.ground.y + 14 + index * look.rowHeight, right - left, look.rowHeight},
                        body);
    };
    material_ = addRow(0);
    change_ = addRow(1);
    condition_ = addRow(2);
    // Only the y given here lasts; centerAt then moves the button to the middle of the ground.
    centerAt(add(Button::create(tr(10059), {this, &DimensionPanelBase::expand}, {.skin = look.buttonSkin}),
                 {0, look.buttonY}),
             look.ground.center().x);  // Expand

    // One heading is a row high and its text two rows, so a step of 3.3 rows leaves a gap of 0.3.
    // In the first look the headings stand at 290 and 402.2, and the first text ends at 392.
    Rect row{look.icon.x, look.scalesY, right - look.icon.x, look.rowHeight};
    const std::pair<int, Color> headings[] = {{10063, 0xFFFFFF}, {10066, 0xFFF100}};  // Current rev., New rev.
    // Headings and scales_ run in parallel, so a longer scales_ needs as many headings, or the
    // loop reads past their end.
    for (std::size_t i = 0; i < scales_.size(); ++i, row.y += 3.3 * row.height) {
        addLabel(this, tr(headings[i].first), row, {.size = look.headingSize, .color = headings[i].second});
        scales_[i] = addLabel(this, "", {row.x, row.bottom(), row.width, 2 * row.height},
                              {.size = look.textSize, .color = 0xFFFFFF, .multiline = true});
    }
}

// Overwrites everything an earlier offer left, so the window can be refilled while it stays open.
void DimensionPanelBase::setData(const gc::GC_BRANCH_EXPANSION_PNAL& offer) {
    branchId_ = offer.branchId;
    icon_->setImagePath(PathProxy::getItemIcon(std::to_string(offer.materialIconId)));
    // Written as held/needed: 3 of 5 gives a red "3/5", while 5 of 5 already counts as met.
    const std::string amounts = fmt::format("{}/{}", offer.materialHeld, offer.materialNeeded);
    // The name is escaped because setMarkup would read special characters in it as tags. The
    // amounts are only digits and a slash.
    material_->setMarkup(escapeMarkup(offer.materialName) + "  " +
                         asCondition(amounts, offer.materialHeld >= offer.materialNeeded));
    const int size = textSize_;
    change_->setMarkup(StringUtil::getMingGeQualityName(offer.scaleGrade, escapeMarkup(offer.scaleName), size) +
                       "  →  " +
                       StringUtil::getMingGeQualityName(offer.nextScaleGrade, escapeMarkup(offer.nextScaleName), size));
    condition_->setMarkup(asCondition(StringUtil::format(tr(10069), offer.requiredLevel),
                                      offer.branchLevel >= offer.requiredLevel));  // Req.: Branch Lv reaches {0}
    // Labels are emptied before the bounds check, so an offer with one scale leaves the second
    // label blank instead of showing the previous offer's text. Scales beyond the second are
    // ignored.
    for (std::size_t i = 0; i < scales_.size(); ++i) {
        scales_[i]->setText("");
        if (i >= offer.scales.size()) continue;
        const auto& scale = offer.scales[i];
        // Basic revenue:{0}, can send {1} employees
        scales_[i]->setMarkup(
            StringUtil::getMingGeQualityName(scale.qualify, escapeMarkup(scale.branchName + ": "), size) +
            StringUtil::format(tr(10070), scale.branchLavy, scale.employNum));
    }
}

// Sends the request even while a condition is red, then goes to the branch window at once without
// waiting for the reply.
void DimensionPanelBase::expand() {
    CompanyCGMessage::CG_BRANCH_EXPANSION(branchId_);
    Doors::open(PanelType::PANEL_SUBCOMPANY);
}
