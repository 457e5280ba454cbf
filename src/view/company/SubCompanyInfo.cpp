/*
 * Shows one branch: its scale, level, staff, seats and revenue, with buttons to expand and upgrade
 * it. build lays out empty rows, setData fills them from the branch, and showDimensionInfo adds
 * the scale, which comes in a separate message. The upgrade button also follows the cooldown slot
 * that the queue module names, through tufeiLeftTime. The buttons only send requests, which carry
 * the id of the branch set last.
 */
#include "view/company/SubCompanyInfo.h"

#include <fmt/format.h>
#include <numeric>

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "lang/Texts.h"
#include "model/CoolDownModel.h"
#include "model/EmployeeModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "net/message/c2s/HumanCGMessage.h"
#include "net/message/s2c/CompanyGCMessage.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/EmbedResource.h"
#include "shell/CDManager.h"
#include "shell/events/CompanyEvents.h"
#include "utils/Joins.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/items/CDButton.h"
#include "view/company/HeadImage.h"
#include "view/contracts/ICDQueueModule.h"

namespace {

constexpr double captionGap = 8, starGap = 10, seatGap = 16;

// Asks the server to end the wait of the slot that getFastIndex names. Without a queue module, or
// with no such slot, the index is -1 and nothing is sent.
void speedUpEarliestUpgrade() {
    const int slot = CDManager::cdQueneModule ? CDManager::cdQueneModule->getFastIndex() : -1;
    if (slot != -1) HumanCGMessage::CG_KILL_CD_TIME(CDType::SUBCOMPANY_UPDATE, slot);
}

// seatXs has one list for each number of seats: one seat stands at 130, two at 100 and 260, three
// at 47, 192 and 337. fillSeats picks the list by count, so the lists must stay in this order and
// be complete.
const SubCompanyInfoBase::Look subCompanyInfoLook{.staffCaption = 542,    // Mem.
                                                  .revenueCaption = 543,  // Tot.Rev.
                                                  .staffEnd = "：",
                                                  .revenueEnd = "：",
                                                  .beforeBonus = "(",
                                                  .star = "shockStar",
                                                  .coin = "coinIcon",
                                                  .buttonSkin = "button",
                                                  .textSize = 24,
                                                  .scaleRow = {36, 133, 456, 32},
                                                  .starsY = 165,
                                                  .staffY = 197,
                                                  .seatsY = 233,
                                                  .revenueY = 398,
                                                  .starSide = 40,
                                                  .seatXs = {{130}, {100, 260}, {47, 192, 337}},
                                                  .expand = {100, 444},
                                                  .upgrade = {294, 444},
                                                  .upgradeClosesWindow = false};
// Here the staff row, at 110, stands above the star row, at 134; the other look has them the other
// way round.
const SubCompanyInfoBase::Look webSubCompanyInfoLook{.staffCaption = 10080,  // Employee
                                                     .revenueCaption = 544,  // Revenue
                                                     .staffEnd = ":",
                                                     .revenueEnd = ": ",
                                                     .beforeBonus = " (",
                                                     .star = "webMissionMapPointStar",
                                                     .coin = "webcoinIcon",
                                                     .buttonSkin = "webButtonYellow",
                                                     .textSize = TextStyle::WEB_INFO_TEXT_SIZE,
                                                     .scaleRow = {22, 86, 272, 22},
                                                     .starsY = 134,
                                                     .staffY = 110,
                                                     .seatsY = 160,
                                                     .revenueY = 266,
                                                     .starSide = 20,
                                                     .seatXs = {{124}, {61, 168}, {29, 124, 219}},
                                                     .expand = {56, 302},
                                                     .upgrade = {176, 302},
                                                     .upgradeClosesWindow = true};

}  // namespace

SubCompanyInfo::SubCompanyInfo() : SubCompanyInfoBase(subCompanyInfoLook) { ins = this; }

WebSubCompanyInfo::WebSubCompanyInfo() : SubCompanyInfoBase(webSubCompanyInfoLook) {}

// The look is taken by value and owned, so the caller's copy need not live on.
SubCompanyInfoBase::SubCompanyInfoBase(Look look) : look_(std::move(look)) {}

void SubCompanyInfoBase::build() {
    scale_ = addRow(tr(10079) + ":", look_.scaleRow.y);  // Scale
    scale_->setFilters({TextUtils::getGlowFilter()});
    level_ = addRow(tr(10078) + ":", look_.starsY);  // Star Lv
    // Centres the star on its text row, whatever its size. In the first look the middle is 165 +
    // 15 = 180, so a star of 40 starts at 160.
    const double side = look_.starSide, middle = look_.starsY + (look_.scaleRow.height - 2) / 2;
    star_ = addPicture(this, look_.star, {0, middle - side / 2});
    star_->setSize(side, side);
    staff_ = addRow(Joins::caption(tr(look_.staffCaption), look_.staffEnd), look_.staffY);
    // The row starts at x 0 because seatXs already count from the window's edge; fillSeats moves
    // it when there are too many seats.
    seatRow_ = add(make<Sprite>(), {0, look_.seatsY});
    revenue_ = addRow(Joins::caption(tr(look_.revenueCaption), look_.revenueEnd), look_.revenueY, look_.coin);

    // Reads branchId_ when pressed, so the request names the branch shown at that moment and not
    // the one at build time.
    const auto expand = [this] { CompanyCGMessage::CG_BRANCH_EXPANSION_PNAL(branchId_); };
    expand_ = add(Button::create(tr(10082), {this, expand}, {.skin = look_.buttonSkin}), look_.expand);  // Expand
    // The first callback asks for the upgrade terms, the second asks to end a running wait.
    upgrade_ = add(make<CDButton>(tr(272), Callback<>(this, &SubCompanyInfoBase::askUpgrade),
                                  Callback<>(this, &speedUpEarliestUpgrade)),
                   look_.upgrade);  // Upgrade
    upgrade_->setSkinClass(EmbedResource::getEmbedResource(look_.buttonSkin));
}

// All rows share the left edge, width and height of scaleRow, and only y differs. The returned
// field is the value beside the caption. Without a picture the row is text only.
Ref<TextField> SubCompanyInfoBase::addRow(const std::string& caption, double y, const char* picture) {
    const Rect row{look_.scaleRow.x, y, look_.scaleRow.width, look_.scaleRow.height};
    return addLabelRow(this, caption, row, {.size = look_.textSize(), .color = ColorUtil::RGB_BROWN},
                       {.gap = captionGap, .picture = picture});
}

// Closes the bracket that beforeBonus opens, so a percent of 15 ends in "15%)".
std::string SubCompanyInfoBase::bonus(int percent) const {
    return fmt::format("{}{}{}%)", look_.beforeBonus, tr(292), percent);  // Rev. Bonus
}

// The id and the top level flag are set first because fillSeats and tufeiLeftTime, called further
// down, read them.
void SubCompanyInfoBase::setData(const BranchModel& branch) {
    branchId_ = branch.branchId;
    atTopLevel_ = branch.isBest == 1;
    upgrade_->setEnable(!atTopLevel_);
    level_->setText(std::to_string(branch.level));
    // The star follows the number, so it can be placed only after the text is set and its width
    // known.
    star_->setX(level_->x() + level_->textWidth() + starGap);
    // The staff bonus is the first addition alone, or 0 when there are none.
    staff_->setText(fmt::format("{}/{}{}", branch.employeeIds.size(), branch.maxEmployee,
                                bonus(branch.additions.empty() ? 0 : branch.additions[0])));
    // The revenue bonus adds up all additions: 10, 5, 0 and 20 show as 35%.
    revenue_->setText(std::to_string(branch.income) +
                      bonus(std::accumulate(branch.additions.begin(), branch.additions.end(), 0)));
    fillSeats(branch);

    // Null when there is no queue module or it names no slot; the button then shows no wait.
    const CoolDownSlot* earliest =
        CDManager::cdQueneModule ? CDManager::cdQueneModule->getLatestSubCompanyUpgradeCDItem() : nullptr;
    // Stops listening to the slot followed so far once another one, or none, takes its place.
    // Otherwise the old slot's changes would go on overwriting the time on the button. A slot that
    // no longer exists needs no disconnecting.
    if (const auto followed = upgradeWait_.lock(); followed && followed.get() != earliest)
        followed->changed.disconnect(this);
    upgradeWait_ = earliest;
    if (earliest) earliest->changed.connect(this, &SubCompanyInfoBase::tufeiLeftTime);
    // Sets the time at once instead of waiting for the slot's next change, and clears it when
    // there is no slot.
    tufeiLeftTime(earliest ? earliest->left() : 0);
}

void SubCompanyInfoBase::fillSeats(const BranchModel& branch) {
    // The clamp comes before the conversion, because a negative maximum would become a huge
    // unsigned count.
    const auto count = std::size_t(std::clamp(branch.maxEmployee, 0, mostSeats));
    // True when no list in seatXs fits the count: from four seats on in both looks.
    const bool crowded = count > look_.seatXs.size();
    // Detaches the seats from the row, but seats_ still holds them, so they are filled again and
    // reused. The resize drops surplus seats and adds empty references, which the loop then fills.
    seatRow_->removeChildren();
    seats_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!seats_[i]) seats_[i] = make<HeadImage>();
        // Seats beyond the list of employees get null, which makes them vacant.
        const auto employee = i < branch.employeeIds.size()
                                  ? EmployeeModelLocator::getInstance()->getEmployeeModel(branch.employeeIds[i])
                                  : nullptr;
        seats_[i]->setData(branchId_, employee);
        // A crowded row spaces the seats evenly by their own width plus a gap. Otherwise count is
        // between 1 and the number of lists, so count - 1 is a valid index.
        seatRow_->add(seats_[i],
                      {crowded ? double(i) * (seats_[i]->width() + seatGap) : look_.seatXs[count - 1][i], 0});
    }
    // More seats than the row was made for are drawn smaller.
    seatRow_->setX(crowded ? look_.scaleRow.x : 0);
    // Shrinks the row to the width of scaleRow but never enlarges it: a row 600 wide is scaled by
    // 456 / 600 = 0.76 in the first look. A row that is not crowded goes back to 1, undoing the
    // scale of a previous branch.
    seatRow_->setScale(crowded ? std::min(1.0, look_.scaleRow.width / seatRow_->localBounds().width) : 1);
}

// Searches in display order. Null when every seat is taken or the branch has none.
Ref<HeadImage> SubCompanyInfoBase::firstEmptyPlace() const {
    const auto vacant = std::ranges::find_if(seats_, [](const auto& seat) { return seat->isEmpty(); });
    return vacant == seats_.end() ? nullptr : *vacant;
}

// When no further expansion is possible, the button is disabled and the scale's name gets the
// suffix for the highest level, in the same quality colour.
void SubCompanyInfoBase::showDimensionInfo(const gc::GC_BRANCH_CAN_EXPANSION& state) {
    expand_->setEnable(state.canExpand != 0);
    scale_->setMarkup(
        inQualityColor(state.scaleName + (state.canExpand == 0 ? tr(10081) : ""), state.scaleGrade));  // (Max Lv)
}

// Takes milliseconds and shows whole seconds, rounded down: 1999 becomes 1, and 999 becomes 0.
void SubCompanyInfoBase::tufeiLeftTime(int milliseconds) {
    upgrade_->setCDLeftTime(milliseconds / 1000);
    // At the top level the button works only while at least one whole second of waiting is left,
    // overriding what setData set. Below the top level, setData's choice stands.
    if (atTopLevel_) upgrade_->setEnable(milliseconds >= 1000);
}

// Asks for the terms and masks the screen until that reply arrives; the upgrade itself is not
// ordered here. The effect is loaded now so that it can be ready by the time the upgrade succeeds.
void SubCompanyInfoBase::askUpgrade() {
    CompanyCGMessage::CG_BRANCH_CAN_UPGRADE(branchId_);
    MaskLoading::awaitReply(MaskLoadingType::SUB_COMPANY_UPGRADE, {MessageType::GC_BRANCH_CAN_UPGRADE});
    CommonEffectPngResource::loadEffectResource("companyUpgradeEffect");  // for the map to play on success
    if (look_.upgradeClosesWindow) PanelManager::getInstance()->closePanelByType(PanelType::PANEL_SUBCOMPANY);
}
