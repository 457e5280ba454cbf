/*
 * Puts together the hunt window of the tablet and the web: background, title, the frame behind the
 * hunters, the hunt itself and a button to the souls. The layout lives in the constant
 * webHuntLook, which a HuntView receives when initPanel makes it. On a later show the window is
 * not rebuilt; didShow has the view redraw itself. view_ must therefore exist before the first
 * didShow.
 */
#include "view/souls/WebHuntItemPanel.h"

#include "components/Button.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "shell/GameConfig.h"
#include "view/common/items/Item.h"
#include "view/common/links/Doors.h"
#include "view/contracts/IShanghunPanel.h"
#include "view/souls/HuntBagItem.h"
#include "view/souls/HuntView.h"
#include "view/souls/MingGeItemGrid.h"

namespace {

// The look holds these makers as plain function pointers, so they must stay free functions that
// capture nothing.
Ref<MingGeItemGridBase> newWebTile() { return make<WebMingGeItemGrid>(ItemGridType::SHANGHUN_BAG); }
Ref<Item> newWebSoul() { return make<HuntBagItem>(); }
// The one value here in which tablet and web differ; the rest of webHuntLook is common to both.
struct Fragment {
    bool flies;  // to the bag, as it is found
};
constexpr Fragment ipadFragment{.flies = false}, webFragment{.flies = true};
const Fragment& fragmentLook() { return pickByTablet(ipadFragment, webFragment); }
// Handed over as a function and not as a bool: the choice between tablet and web falls when it is
// called, while a bool in webHuntLook would be fixed when that constant is initialised, at program
// start.
bool fliesOnTheWeb() { return fragmentLook().flies; }

// The negative y in markerAt lifts the marker six units above the top of its hunter's origin, so
// the row needs free room over it.
constexpr HunterButton::Look webHunterLook{.head = "webhunterHead",
                                           .frame = "webHeadBg",
                                           .marker = "webHunterCurrent",
                                           .light = "webHunterLighter",
                                           .headAt = {4, 4},
                                           .markerAt = {46, -6},
                                           .tapGuard = 500};

// The boxes are fitted to each other by hand. bagBox runs from y 72 to 246 and ends four units
// above the hunters' frame, which initPanel puts at 250; bagView lies inside bagBox, from y 77 to
// 242. Seven columns at a step of 72 put the last cell at 24 + 6 * 72 = 456. A change to one of
// these numbers has to be checked against its neighbours.
const HuntView::Look webHuntLook{.hunter = &webHunterLook,
                                 .firstHunter = {33, 262},  // the row in the middle of its card
                                 .hunterStep = {110, 0},
                                 .lastHunterDrop = 0,
                                 .arrow = "webmidRightArrow",
                                 .arrowOffset = {72, 24},
                                 .lastArrowShift = {},
                                 .summonAt = {373, 250},
                                 .summonSize = {},
                                 .summonSkin = "webhuhangzhaohuan",
                                 .summonLabel = 0,
                                 .hunterNamesAndCosts = true,
                                 .disablesTappedHunter = false,
                                 .bagFrame = "webBlackRectBg",
                                 .bagBox = {12, 72, 545, 174},
                                 .bagView = {15, 77, 530, 165},
                                 .columns = 7,
                                 .firstCell = {24, 14},
                                 .cellStep = {72, 80},
                                 .newCell = &newWebTile,
                                 .newItem = &newWebSoul,
                                 .cellTipWidth = 0,
                                 .vipPicture = "web_vip_pic",
                                 .oneKeySkin = "webHuntOneKeyBtn",  // wider than "webButtonGreen", for its label
                                 .pickSkin = "webButtonGreen",
                                 .vipAt = {478, 38},
                                 .oneKeyAt = {372, 382},
                                 .purpleAt = {112, 388},
                                 .pickAt = {470, 382},
                                 .oneKeyWithHunters = false,
                                 .pickFollowsBag = true,
                                 .goldAt = {16, 46},
                                 .diamondsAt = {102, 46},
                                 .piecesAt = {190, 46},  // where the fragments fly
                                 .exchangeAt = {300, 46},
                                 .exchangeIsLink = true,
                                 .textSize = 13,
                                 .summonTextSize = 0,
                                 .boxTextSize = 13,  // at the box's usual 24 the label runs under the one-key hunt
                                 .piecesInFull = false,
                                 .fragment = "websuipianIcon",
                                 .fragmentFirstCell = {50, 80},
                                 .fragmentFlies = &fliesOnTheWeb};

}  // namespace

void WebHuntItemPanel::initPanel() {
    initBackground("web569_417PanelBg");
    setTitle(tr(183));  // Hunt Soul
    showCloseBtn();
    // Added before the view, so that the hunters are drawn over the frame and not hidden by it. It
    // spans y 250 to 374, around the row that firstHunter starts at y 262.
    addFrame(this, "webEmployeeBarBg", {12, 250, 545, 124});
    view_ = add(make<HuntView>(webHuntLook));
    add(Button::create(tr(569), {this, &WebHuntItemPanel::toSouls},  // Bag
                       {.skin = "webSecretaryLittleBtn"}),
        {20, 382});
}

// Names the same picture as initPanel; change both together, or the window changes its background
// when it is shown.
void WebHuntItemPanel::willShow() { initBackground("web569_417PanelBg"); }

void WebHuntItemPanel::didShow() { view_->redraw(); }

void WebHuntItemPanel::toSouls() { SoulsDoor::open(SoulsDoor::Way::Back); }
