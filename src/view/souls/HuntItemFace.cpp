/*
 * Hosts the phones' hunting view inside a face and feeds it one long table of places, skins and
 * switches. initFace builds the view once over the background and title, and afterShow draws what
 * the model already holds, then asks the server for the current hunt under a loading wait. The
 * answer reaches the view through the model's signals, not through this face. goBack picks the way
 * out from the face recorded as the opener.
 */
#include "view/souls/HuntItemFace.h"

#include "components/Button.h"
#include "components/Pictures.h"
#include "net/MessageType.h"
#include "net/message/c2s/HuntCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/events/SoulsEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/items/Item.h"
#include "view/common/links/Doors.h"
#include "view/contracts/IShanghunPanel.h"
#include "view/souls/HuntView.h"
#include "view/souls/MingGeItemGrid.h"

namespace {

// Plain functions, since the look holds bare function pointers; HuntView calls the first two when
// a column gets its first soul.
Ref<MingGeItemGridBase> newPhoneTile() { return make<MingGeItemGrid>(ItemGridType::SHANGHUN_BAG); }
Ref<Item> newPhoneSoul() { return make<Item>(); }
// With no fragment picture in this look, HuntView::pickAll returns before it would ask this.
bool neverFlies() { return false; }

constexpr HunterButton::Look phoneHunterLook{.head = "hunterHead",
                                             .frame = "touxiang",
                                             .marker = "hunterCurrent",
                                             .light = nullptr,
                                             .headAt = {15, 12},
                                             .markerAt = {15, 12},
                                             .tapGuard = 0};

// HuntView keeps a reference to this table and reads it long after its constructor, so the table
// must outlive the view; a temporary is refused by the deleted constructor. The hunters stand at y
// 139, 269, 399 and 529, and the fifth at 659 + 24 = 683, which leaves room for the summon from
// 652 to 674.
const HuntView::Look phoneHuntLook{.hunter = &phoneHunterLook,
                                   .firstHunter = {22, 139},
                                   .hunterStep = {0, 130},
                                   .lastHunterDrop = 24,
                                   .arrow = "downjiantou",
                                   .arrowOffset = {50, 118},
                                   .lastArrowShift = {0, 3},  // under the summon, onto the last hunter's frame
                                   .summonAt = {27, 652},     // in the gap above the last hunter
                                   .summonSize = {120, 22},
                                   .summonSkin = "redSmallBtn",
                                   .summonLabel = 20338,  // SUM.
                                   .hunterNamesAndCosts = false,
                                   .disablesTappedHunter = true,
                                   .bagFrame = "minggeMoney",
                                   .bagBox = {160, 131, 458, 686},
                                   .bagView = {168, 139, 441, 670},
                                   .columns = 4,
                                   .firstCell = {20, 35},
                                   .cellStep = {105, 127},
                                   .newCell = &newPhoneTile,
                                   .newItem = &newPhoneSoul,
                                   .cellTipWidth = 200,
                                   .vipPicture = "ios_vip_pic",
                                   .oneKeySkin = "",
                                   .pickSkin = "",
                                   .vipAt = {20, 14},
                                   .oneKeyAt = {240, 888},
                                   .purpleAt = {180, 838},
                                   .pickAt = {470, 888},
                                   .oneKeyWithHunters = true,
                                   .pickFollowsBag = false,
                                   .goldAt = {14, 90},
                                   .diamondsAt = {140, 90},
                                   .piecesAt = {266, 90},  // ten digits end before the way to the exchange
                                   .exchangeAt = {484, 76},
                                   .exchangeIsLink = false,
                                   .textSize = 24,
                                   .summonTextSize = 18,  // the gap above the last hunter holds no taller line
                                   .boxTextSize = 24,
                                   .piecesInFull = true,
                                   .fragment = nullptr,
                                   .fragmentFirstCell = {},
                                   .fragmentFlies = &neverFlies};

}  // namespace

void HuntItemFace::initFace() {
    initBg();
    addPicture(this, "shanghunTitle", {200, 18});
    view_ = add(make<HuntView>(phoneHuntLook));
    showBackBtn({this, &HuntItemFace::goBack})->setPosition(23, 872);  // level with the buttons, above the bar
    GameConfig::resetRect(this);
    showFaceUpDown();
}

// The redraw comes before the wait is raised because redraw itself hides this same wait; in the
// other order the loading mask would vanish before the answer. The first redraw also builds the
// hunters.
void HuntItemFace::afterShow() {
    initBg();
    BaseFace::afterShow();
    view_->redraw();
    // One wait for the answer, whether or not the opener raised one.
    MaskLoading::hide(MaskLoadingType::MINGGE_HUNT_FACE);
    // The wait is raised before the request goes out, so that it already stands when the answer
    // comes.
    MaskLoading::awaitReply(MaskLoadingType::MINGGE_HUNT_FACE, {MessageType::GC_HUNT_UPDATE});
    HuntCGMessage::CG_OPEN_HUNT();
}

// Returns to the recorded opener, except when there is none or it is the soul face itself; those
// two cases go through the souls' own door.
void HuntItemFace::goBack() {
    if (const FaceType back = backTo().face; back != FaceType::NONE && back != FaceType::FACE_SHANGHUN)
        Doors::back(back, Opening::Move::SlideBack);
    else
        SoulsDoor::open(SoulsDoor::Way::Back);
    disposePanelCenterBg();
}
