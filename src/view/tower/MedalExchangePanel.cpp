/*
 * Shows the gold star shop as a scrolling list of offer tiles, two to a row, under a line with the
 * balance. The server's message enters through setData, which stores the offers and gives the list
 * their number; the list then gets its tiles from newRow and has them filled and placed by fill.
 * initPanel must have run before setData, since it makes the balance label and the list. Buying is
 * left to the tiles, while this window only leads on to the add-star window and asks for the tower
 * again on closing.
 */
#include "view/tower/MedalExchangePanel.h"

#include <string_view>

#include "components/Button.h"
#include "components/ButtonType.h"
#include "lang/Texts.h"
#include "net/message/c2s/SkyscraperCGMessage.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

namespace {

// The line under a star's effect is as long as the distribution channel's tips are wide, whatever the device.
bool onChannel(std::string_view channel) { return GameConfig::gameplatform == channel; }
// These are compared with GameConfig::gameplatform letter for letter, so a different spelling
// falls through to the default number of dashes.
constexpr std::string_view ipadChannel = "ipad", webChannel = "web";

// The Exchange button has a picture of its own, wide enough for its label of 24 at a size that reads.
const MedalListItem::Look phoneMedalLook{.tile = "blackRectBg",
                                         .buttonSkin = "medalExchangeBtn",
                                         .size = {237, 130},
                                         .icon = {12, 12, 80, 80},
                                         .name = {100, 14, 130, 30},
                                         .price = {100, 50, 130, 28},
                                         .button = {125, 84},
                                         .nameSize = 24,
                                         .priceSize = 20,
                                         .buttonSize = 24,
                                         .exchangeText = 20060,     // Exchange
                                         .requirementText = 20061,  // Req.: Equip:
                                         .closesColour = false,
                                         .dashes = [] {
                                             return onChannel(ipadChannel) ? 11 : onChannel(webChannel) ? 14 : 9;
                                         }};
// dashes is a function, not a number, so the channel is read when a tip is built and not while the
// constants are being set up. closesColour tells showTips to add just a closing font tag instead
// of wrapping the condition in magenta.
const MedalListItem::Look tabletMedalLook{.tile = "webBlackRectBg",
                                          .buttonSkin = "webbuttonshortRed",
                                          .size = {260, 100},
                                          .icon = {10, 10, 54, 54},
                                          .name = {72, 12, 180, 20},
                                          .price = {72, 38, 180, 20},
                                          .button = {176, 64},
                                          .nameSize = 13,
                                          .priceSize = 13,
                                          .buttonSize = 0,
                                          .exchangeText = 20377,     // Exchange
                                          .requirementText = 20378,  // Req.: Equipment:
                                          .closesColour = true,
                                          .dashes = [] { return onChannel(ipadChannel) ? 11 : 14; }};

// The measures depend on each other: column 252 plus a tile width of 237 makes exactly the view's
// 489, and a rowHeight of 135 leaves 5 between tiles 130 high. The view of 330 shows two rows and
// part of a third. Change the tile's size and these must follow.
const MedalExchangePanelBase::Look phoneExchangeLook{.background = "panel520_540Bg",
                                                     .area = "blackRectBg",
                                                     .starsKind = ButtonType::HUHANG_BTN,
                                                     .areaBox = {12, 110, 496, 340},
                                                     .balance = {30, 70, 460, 32},
                                                     .list = {0, 0},
                                                     .view = {489, 330},

                                                     .column = 252,
                                                     .rowHeight = 135,
                                                     .starsAdd = {200, 466},
                                                     .balanceSize = 24,
                                                     .starsSize = 20,
                                                     .row = &phoneMedalLook};
// The same sums hold here: 275 + 260 = 535 for the width, and 105 - 100 = 5 between the rows.
const MedalExchangePanelBase::Look tabletExchangeLook{.background = "web569_417PanelBg",
                                                      .area = "webBlackRectBg",
                                                      .starsKind = ButtonType::DEFAULT,
                                                      .areaBox = {14, 70, 541, 280},
                                                      .balance = {24, 44, 520, 20},
                                                      .list = {0, 0},
                                                      .view = {535, 270},
                                                      .column = 275,
                                                      .rowHeight = 105,
                                                      .starsAdd = {240, 366},
                                                      .balanceSize = 14,
                                                      .starsSize = 0,
                                                      .row = &tabletMedalLook};

}  // namespace

MedalExchangePanel::MedalExchangePanel() : MedalExchangePanelBase(phoneExchangeLook) {}
WebMedalExchangePanel::WebMedalExchangePanel() : MedalExchangePanelBase(tabletExchangeLook) {}

void MedalExchangePanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr("medal_exchange"));  // Token Exch.
    showCloseBtn();
    addFrame(this, look.area, look.areaBox);
    balance_ = addLabel(this, "", look.balance, {.size = look.balanceSize});  // the plain ink
    // The list counts offers, not rows, so its step is half a row: on the phone 67.5 for each
    // offer, and 135 for the two that share a row. The offset of 3 and 5 sets the view inside its
    // frame; the frame is 10 higher than the view, which leaves 5 above and below.
    offers = add(RowList<MedalListItem>::create(
                     {.step = {0, look.rowHeight / 2}, .view = look.view},
                     {.make = {this, &MedalExchangePanelBase::newRow}, .fill = {this, &MedalExchangePanelBase::fill}}),
                 look.areaBox.topLeft() + Point{3, 5});
    starsAdd = add(Button::create(tr("stars_add"), {this, [] { Doors::open(PanelType::PANEL_EQUIP_ADD_STAR); }},
                                  {.size = look.starsSize, .kind = look.starsKind}),
                   look.starsAdd);  // Upg.Star
}

void MedalExchangePanelBase::willShow() { initBackground(look_.background); }

// The check on the current face keeps the window from asking for the tower when it is closed over
// some other screen.
void MedalExchangePanelBase::willClose() {
    if (FaceManager::getInstance()->currentShowFaceType() == FaceType::FACE_SKYSCRAPER) {
        SkyscraperCGMessage::CG_SKYSCRAPER_PANNEL();
    }
}

void MedalExchangePanelBase::setData(const gc::GC_SKYSCRAPER_BUY_GOLD_STAR_PANNEL& message) {
    balance_->setText(
        Joins::captioned(StringUtil::getMoneyTypeName(message.moneyType), std::to_string(message.balance)));
    // The offers must be stored before setCount, because fill looks up medals_ by the indexes that
    // the count allows. Each message replaces the whole list.
    medals_ = message.medals;
    offers->setCount(int(medals_.size()));
}

Ref<MedalListItem> MedalExchangePanelBase::newRow() { return make<MedalListItem>(*look_.row); }

void MedalExchangePanelBase::fill(MedalListItem& row, int index) {
    row.setData(medals_.at(std::size_t(index)));
    // Even indexes go to the left column and odd ones to the right. The integer division has to
    // come before the multiplication: index 5 gives column 1 and row 2, on the phone x 252 and y
    // 270.
    row.setPosition((index % 2) * look_.column, (index / 2) * look_.rowHeight);
}
