/*
 * Shows the player who is to receive flowers and the bunches that can be given, and on the tablet
 * may list recent gifts. initPanel builds empty controls from a look chosen at construction;
 * setData fills in the receiver, showFlowerType the bunches and showRecords the gifts. The two
 * lists keep their data in vectors here, and their rows read it by index when they are filled, so
 * a vector is always set before its list's count. Later totals arrive through NResponder and
 * change the count and its tooltip alone.
 */
#include "view/friends/FlowersPanel.h"

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "net/message/c2s/SortCGMessage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/events/FriendEvents.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/friends/FlowerItem.h"
#include "view/friends/FlowerTotal.h"
#include "view/friends/RecordsItem.h"

namespace {

// The windows hold a reference to their look, not a copy, so the looks are constants that outlive
// them. Here the bunches go down the window, at y 240, 370 and 500; with a step of 130 the third
// ends by 630, inside the ground, which ends at 640.
const FlowersPanelBase::Look phoneFlowersLook{
    .background = "panel520_660Bg",
    .ground = "blackRectBg",
    .groundBox = {20, 66, 480, 574},
    .portraitFrame = "touxiang",
    .portrait = {40, 80},
    .portraitSize = 100,
    .name = {40, 188, 176, 34},  // from the portrait's left; twenty letters shrink into it
    .head = {.caption = {200, 90, 100, 30},
             .icon = {290, 80},
             .iconSize = 44,
             .count = {350, 90, 140, 30},
             .rank = {330, 140},
             .rankAsLink = false,
             .textSize = 24,
             .linkSize = 24},
    .bunches = {.step = {0, 130}, .view = {}, .first = {}},
    .bunchesPlace = {30, 240},
    .records = {},
    .recordsPlace = {},
    .textSize = 24,
};
// Here the bunches stand side by side, at x 14, 118 and 222; with a step of 104 the third ends by
// 326, which leaves 10 before the records at 336. More than three bunches would run into the
// records.
const FlowersPanelBase::Look tabletFlowersLook{
    .background = "web569_417PanelBg",
    .ground = "webBlackRectBg",
    .groundBox = {8, 38, 553, 370},
    .portraitFrame = "webEmployeeHeadBg",
    .portrait = {20, 46},
    .portraitSize = 60,
    .name = {20, 110, 112, 18},  // from the portrait's left; twenty letters shrink into it
    .head = {.caption = {120, 50, 60, 18},
             .icon = {176, 44},
             .iconSize = 24,
             .count = {210, 50, 90, 18},
             .rank = {120, 84},
             .rankAsLink = true,
             .textSize = 14,
             .linkSize = 14},
    .bunches = {.step = {104, 0}, .view = {}, .first = {}},
    .bunchesPlace = {14, 140},
    .records = RowLook{.step = {0, 36}, .view = {220, 330}, .first = {}},
    .recordsPlace = {336, 50},
    .textSize = 14,
};

// Takes the look by value, so the flag is set on a copy and tabletFlowersLook keeps opensForGifts
// false.
FlowersPanelBase::Look listingGifts(FlowersPanelBase::Look look) {
    look.opensForGifts = true;
    return look;
}
const FlowersPanelBase::Look ipadFlowersLook = listingGifts(tabletFlowersLook);

/// The web's window leaves the recent gifts to the flower log.
const FlowersPanelBase::Look& tabletLook() { return pickByTablet(ipadFlowersLook, tabletFlowersLook); }

}  // namespace

void FlowersPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    addFrame(this, look.ground, look.groundBox);
    setTitle(tr("send_Flower"));  // Flower
    showCloseBtn();
    // The frame is grown by 4 on each side: the phone's portrait of 100 at (40, 80) gets a frame
    // of 108 at (36, 76).
    portraitFrame_ =
        addFrame(this, look.portraitFrame,
                 Rect{look.portrait.x, look.portrait.y, look.portraitSize, look.portraitSize}.inflated(4, 4));
    portrait_ = add(make<GameImage>(GameImageType::EMPLOYEE_HEAD), look.portrait);
    name_ = addLabel(this, "", look.name, {.size = look.textSize, .color = 0xFFFFFF});
    // The lambda reads rankType_ at the tap, not now, so it asks for the ranking that the last
    // setData named; until then that is 0.
    const auto head =
        FlowerTotal::add(this, look.head, {this, [this] { SortCGMessage::CG_GET_SORT_LIST(rankType_, 0); }});
    flowerIcon_ = head.icon;
    total_ = head.count;
    bunches_ =
        add(RowList<FlowerItem>::create(look.bunches, {.make = {this, [] { return make<FlowerItem>(); }},
                                                       .fill = {this,
                                                                [this](FlowerItem& row, int index) {
                                                                    // The row asks by index, and an index past the
                                                                    // vector leaves the row as it was instead of reading
                                                                    // beyond the end.
                                                                    if (index < int(shownBunches_.size()))
                                                                        row.setData(shownBunches_[std::size_t(index)]);
                                                                }}}),
            look.bunchesPlace);
    // The phone's look has no records, so records_ stays empty there and showRecords has to test
    // it.
    if (look.records) {
        records_ =
            add(RowList<RecordsItem>::create(
                    *look.records, {.make = {this, [] { return make<RecordsItem>(PanelType::PANEL_SEND_FLOWER); }},
                                    .fill = {this,
                                             [this](RecordsItem& row, int index) {
                                                 if (index < int(shownGifts_.size()))
                                                     row.setData(shownGifts_[std::size_t(index)]);
                                             }}}),
                look.recordsPlace);
    }
    // Registered last, when total_ exists, as refreshFlowerNum writes to it without a test.
    NResponder::add(ApplicationCMD::FLOWER_TOTAL, this, &FlowersPanelBase::refreshFlowerNum);
}

// Writes straight to the controls, so initPanel must have run first. The bunches are not touched
// here; they come through showFlowerType.
void FlowersPanelBase::setData(const gc::GC_OPEN_FLOWERSPNAL& receiver) {
    portrait_->setImagePath(PathProxy::getSecretaryHeadPath(receiver.photoId));
    showName(name_, receiver.name);
    flowerIcon_->setImagePath(PathProxy::getActiveImgPath(receiver.flowerIconId));
    rankType_ = receiver.rankingType;
    showTotal(receiver.totalFlowers, receiver.topSenderFlowers, receiver.topSenderName);
}

/// The first three bunches; the server's fourth and after are not offered.
void FlowersPanelBase::showFlowerType(const std::vector<SendFlowersInfoData>& bunches) {
    // Five bunches are cut to three, two stay two and none gives an empty list. The cast to
    // ptrdiff_t gives std::min two arguments of one type and suits the iterator's arithmetic.
    shownBunches_.assign(bunches.begin(), bunches.begin() + std::min<std::ptrdiff_t>(mostBunches, bunches.size()));
    // Comes after the vector is set, since the rows read shownBunches_ when they are filled.
    bunches_->setCount(int(shownBunches_.size()));
}

// The look is asked before the door is opened, so a window that does not open for gifts stays as
// it is and the gifts are dropped. The opening comes before showRecords, which would discard the
// gifts while records_ is still empty.
void FlowersPanelBase::openWithGifts(const std::vector<FlowersLogInfoData>& gifts) {
    PanelManager* panels = PanelManager::getInstance();
    const auto window = panels->getPanelByType<IFlowersPanel>(PanelType::PANEL_SEND_FLOWER);
    if (!window || !window->opensForGifts()) return;
    Doors::open(PanelType::PANEL_SEND_FLOWER);
    window->showRecords(gifts);
}

void FlowersPanelBase::showRecords(const std::vector<FlowersLogInfoData>& gifts) {
    if (!records_) return;
    // A copy, because rows may be filled again long after the caller's vector is gone.
    shownGifts_ = gifts;
    records_->setCount(int(shownGifts_.size()));
}

// Portrait, flower and ranking type keep what setData gave them.
void FlowersPanelBase::refreshFlowerNum(const gc::GC_FLOWERSPNAL_UPDATE& update) {
    showTotal(update.totalFlowers, update.topSenderFlowers, update.topSenderName);
}

/// The top giver's name is the player's own choice, and shows as it is.
void FlowersPanelBase::showTotal(int total, int topCount, const std::string& topName) {
    total_->setText(StringUtil::getMoneyString(total));
    // The tooltip is read as markup, so a name such as <b> has to be escaped to appear letter for
    // letter; the number needs no such care.
    total_->getJiNengTipsContent(StringUtil::format(tr("send_flower_most_msg"), escapeMarkup(topName), topCount));
}

FlowersPanel::FlowersPanel() : FlowersPanelBase(phoneFlowersLook) {}
// tabletLook returns a reference to one of the two constants, which look_ can hold for the
// window's life. A look returned by value would select the base's deleted constructor and not
// compile.
WebFlowersPanel::WebFlowersPanel() : FlowersPanelBase(tabletLook()) {}
