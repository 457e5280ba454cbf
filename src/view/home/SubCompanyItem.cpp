/*
 * Shows one branch site: an empty plot until setData() brings a branch, then its building, its
 * level and up to three bubbles for sending in staff, upgrading, and upgrading at once.
 * switchUpgradeBtn() works out the upgrade bubbles from the branch and the upgrade queue, and runs
 * again on cool-down events. The bubbles' visibility is itself the state that canUpLevel() and
 * needsEmployee() report. Taps send requests to the server and open or prepare the window that
 * will show the reply.
 */
#include "view/home/SubCompanyItem.h"

#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/PopUpDownEffect.h"
#include "model/CompanyModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "resource/EmbedResource.h"
#include "resource/SoundManager.h"
#include "shell/CDManager.h"
#include "shell/GameConfig.h"
#include "shell/events/CompanyEvents.h"
#include "shell/events/HudEvents.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tutorial/WebCoredGuideManager.h"
#include "view/contracts/CompanyScreens.h"
#include "view/contracts/ICDQueueModule.h"
#include "view/home/CityPictures.h"

namespace {

struct Look {
    const char *blank, *badge, *oneKeyPicture;
    Point level;                  // from the middle of the badge's left edge
    Point sendIn, arrow, oneKey;  // y counts from the bubble line
    double arrowBesideOneKey, arrowBobTop;
    int levelSize;
    bool levelBold;
};
constexpr Look phoneLook{.blank = "subCompanyBlank",
                         .badge = "subcompanyLevelBg",
                         .oneKeyPicture = "companyUpgradeMax",
                         .level = {60, 5},
                         .sendIn = {0, 0},
                         .arrow = {75, -5},
                         .oneKey = {0, -15},
                         .arrowBesideOneKey = 156,
                         .arrowBobTop = 5,
                         .levelSize = 20,
                         .levelBold = true};
constexpr Look tabletLook{.blank = "webSubCompanyBlank",
                          .badge = "webSubcompanyLevelBg",
                          .oneKeyPicture = "webCompanyUogradeAtOnce",
                          .level = {55, 2},
                          .sendIn = {40, 3},
                          .arrow = {85, 0},
                          .oneKey = {0, -5},
                          .arrowBesideOneKey = 115,
                          .arrowBobTop = 0,
                          .levelSize = 14,
                          .levelBold = false};
constexpr Point badgePlace{30, 70}, hintPlace{-70, -65};
constexpr double oneKeyX = 78, bubbleLift = 30;
constexpr int shiftedPosition = 22;
constexpr Point shift{25, 5};
constexpr std::array<Color, 7> qualityColors{0xFFFFFF, 0x22AB37, 0x00B6FE, 0xFF00FF, 0xFF6500, 0xFF0000, 0xFFF100};

const Look& look() { return pickByTree(phoneLook, tabletLook); }

// With the map colours off every level is white. Otherwise quality 1 takes the first colour and 7
// the last, while values outside that range, such as 0 or 8, give black.
Color levelColor(int quality) {
    if (SoundManager::isOpenMapColor != 1) return 0xFFFFFF;
    return quality >= 1 && quality <= int(qualityColors.size()) ? qualityColors[std::size_t(quality - 1)] : 0x000000;
}

// Without a queue module the queue counts as free.
bool upgradeQueueIsBusy() {
    const auto queue = CDManager::cdQueneModule.lock();
    return queue && queue->getLatestSubCompanyUpgradeCDItem();
}

Ref<ISubCompanyPanel> branchWindow() {
    return PanelManager::getInstance()->getPanelByType<ISubCompanyPanel>(PanelType::PANEL_SUBCOMPANY);
}

}  // namespace

void SubCompanyItem::build() {
    addPictureAndBadge(look().badge, badgePlace);
    picture_->setImage(EmbedResource::getEmbedResource(look().blank));
    // The base version is named on purpose: the override reads branchData, which is not set while
    // the lot is being built. The blank picture is set beforehand because its size decides the
    // place.
    CityLot::placePicture();
    upgradeBtn = addBubble("companyUpgradeIcon", look().arrow, {this, &SubCompanyItem::upgrade});
    upgradeBtn->path = PopUpDownEffect::bobbing(look().arrowBobTop);
    upgradeAtOnceBtn = addBubble(look().oneKeyPicture, look().oneKey, {this, &SubCompanyItem::upgradeAtOnce});
    // Both upgrade bubbles must exist by now, as placeBubbles() uses them without a null test. The
    // send-in bubble may still be missing.
    placeBubbles();

    using namespace ApplicationCMD;
    // These events can arrive before the lot has a branch, so the handlers test branchData
    // themselves.
    NResponder::add(CD_ITEM_COUNT_OVER, this, &SubCompanyItem::switchUpgradeBtn);
    NResponder::add(CD_ITEM_COUNT_START, this, &SubCompanyItem::switchUpgradeBtn);
    NResponder::add(CD_LIST_UPDATE, this, &SubCompanyItem::switchUpgradeBtn);
    NResponder::add(COMPANY_LEVEL_COLOR_CHANGE, this, &SubCompanyItem::redrawLevel);
    NResponder::add(CORED_GUIDE_CHANGE, this, &SubCompanyItem::guideChanged);
}

// The branch must not be null, since its fields are read here without a test.
void SubCompanyItem::setData(const BranchModel* branch) {
    branchData = branch;
    badge_->setVisible(true);
    redrawLevel();
    // branchData has to be assigned before this, because placePicture() reads its position when
    // the image is shown.
    picture_->setImagePath(GetCompanyBuildingPath::getBranchPath(branchData->position));

    // With 3 employees and room for 5 the send-in bubble is shown; at 5 of 5 it is hidden.
    const bool hasFreeSeat = std::ssize(branchData->employeeIds) < branchData->maxEmployee;
    if (hasFreeSeat && !sendInBtn) {
        sendInBtn = addBubble("companySendInEmployeeIcon", look().sendIn, {this, &SubCompanyItem::sendIn});
        // The new bubble's y is still relative to the bubble line, so it has to be placed once
        // more.
        placeBubbles();
    }
    if (sendInBtn) showBubble(sendInBtn, hasFreeSeat);
    switchUpgradeBtn();
    if (canUpgradeAtOnce) showUpGradeAtOnce();
}

// The answer is as fresh as the last switchUpgradeBtn(), which sets the bubble's visibility.
bool SubCompanyItem::canUpLevel() const { return upgradeBtn->visible(); }
bool SubCompanyItem::needsEmployee() const { return sendInBtn && sendInBtn->visible(); }

// The level can be drawn ahead of the record: level 5 with 2 ahead reads "Lv.7". The sum is made
// in 64 bits, and branchData stays unchanged.
void SubCompanyItem::drawLevel(int ahead) {
    if (!branchData) return;
    const std::string text = "Lv." + std::to_string(s64(branchData->level) + ahead);
    level_->setMarkup(
        colored(text, levelColor(branchData->qualify), {.size = look().levelSize, .bold = look().levelBold}));
    // The label is centred on the badge's height, so its markup must be set first. On the phone, a
    // badge 30 high and a label 20 high put it at {90, 80}.
    level_->setPosition(badgePlace + look().level + Point{0, (badge_->height() - level_->height()) / 2});
}

void SubCompanyItem::placePicture() {
    CityLot::placePicture();
    if (branchData->position == shiftedPosition) picture_->setPosition(picture_->position() + shift);
    // The bubbles follow the top of the picture, so they move when a building of another height
    // arrives. At position 22 a picture 150 high has its top at -28 after the shift, which puts
    // the line at -58.
    bubbleLine_ = picture_->y() - bubbleLift;
    placeBubbles();
}

void SubCompanyItem::placeBubbles() {
    if (sendInBtn) sendInBtn->setY(bubbleLine_ + look().sendIn.y);
    upgradeBtn->setY(bubbleLine_ + look().arrow.y);
    upgradeAtOnceBtn->setY(bubbleLine_ + look().oneKey.y);
}

void SubCompanyItem::switchUpgradeBtn() {
    if (!branchData) return;
    // A branch with isBest at 1 or a busy queue hides both upgrade bubbles.
    const bool upgradable = branchData->isBest != 1 && !upgradeQueueIsBusy();
    showBubble(upgradeBtn, upgradable);
    if (!upgradable) {
        showBubble(upgradeAtOnceBtn, false);
    } else if (CompanyModelLocator::getInstance()->vipFuncControlDic.YiJianShengJi) {
        // With its layout: when the switch came while the map was hidden, the bubble would cover the send-in bubble.
        showUpGradeAtOnce();
    }
    // The hint is released only while the guide is at this step; otherwise a lot that cannot be
    // upgraded would send a release during some other step.
    if (upgradable || WebCoredGuideManager::getInstance()->index() == GuideType::GUIDE_SUBCOMPANY_UPGRADE)
        showUpgradeHint(upgradable);
}

void SubCompanyItem::showUpGradeAtOnce() {
    // The layout below is applied even if the bubble stays hidden. On the phone the arrow moves
    // from x 75 to 156 to make room.
    if (canUpLevel()) showBubble(upgradeAtOnceBtn, true);
    upgradeAtOnceBtn->setX(oneKeyX);
    upgradeBtn->setX(look().arrowBesideOneKey);
}

void SubCompanyItem::guideChanged(int kind) {
    if (branchData && kind == GuideType::GUIDE_SUBCOMPANY_UPGRADE) showUpgradeHint(canUpLevel());
}

void SubCompanyItem::showUpgradeHint(bool offer) {
    showHint(GuideType::GUIDE_SUBCOMPANY_UPGRADE, offer, 5921, hintPlace);  // Click to upgrade branch
}

// branchData must be set: tapItem() tests it, and sendIn() is reached through a bubble that
// setData() creates.
void SubCompanyItem::askForBranch() {
    MaskLoading::awaitReply(MaskLoadingType::SUB_COMPANY_INFO, {MessageType::GC_BRANCH_INFO});
    CompanyCGMessage::CG_BRANCH_INFO(branchData->branchId);
}

void SubCompanyItem::tapItem(Event&) {
    if (!branchData) return;
    askForBranch();
    Doors::open(PanelType::PANEL_SUBCOMPANY);
}

void SubCompanyItem::sendIn() {
    askForBranch();
    // The window may not exist yet, and then no page is chosen before it opens.
    if (const auto window = branchWindow()) window->setCurrentPage(0);  // the branch tab, when the record comes
    Doors::open(PanelType::PANEL_SUBCOMPANY);
}

void SubCompanyItem::upgrade() {
    // An existing window is told which branch is meant before the request goes out.
    if (const auto window = branchWindow()) window->currentSubCompany = branchData;
    CompanyCGMessage::CG_BRANCH_CAN_UPGRADE(branchData->branchId);
    MaskLoading::awaitReply(MaskLoadingType::SUB_COMPANY_UPGRADE, {MessageType::GC_BRANCH_CAN_UPGRADE});
    prepareUpgradeEffect();
}

void SubCompanyItem::upgradeAtOnce() {
    // The id is copied into the handler, so accepting the offer upgrades the branch that was
    // tapped even if the lot has been given other data by then.
    const Long branch = branchData->branchId;
    const auto offer =
        PanelManager::getInstance()->getPromptPanelByType<IOneKeyUpgradePrompt>(PanelType::PANEL_UPGRADE_FOR_SURE);
    // The handler is in place before the details are requested, and the upgrade itself is sent
    // when the prompt calls it. Without a prompt just the details are requested.
    if (offer)
        offer->accept = {
            this, [branch] { CompanyCGMessage::CG_BRANCH_UPGRADE_ONE_KEY(branch, CDType::SUBCOMPANY_UPDATE, 0); }};
    CompanyCGMessage::CG_BRANCH_UPGRADE_ONE_KEY_INFO(branch, CDType::SUBCOMPANY_UPDATE, 0);
}
