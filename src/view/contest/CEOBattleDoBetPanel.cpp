/*
 * Lets the player bet on one of two contestants: it draws the window and its cards, fills them
 * from the server's message and sends the choice back. The choice lives in the cards: a tap on a
 * card's radio box first runs the window's itemClick, which lets both cards go, and then chooses
 * the tapped card, so at most one is chosen. Submit reads the chosen card and the drop-down's
 * index at the moment of the tap. Phone and tablet share this code and differ in their Look alone.
 */
#include "view/contest/CEOBattleDoBetPanel.h"

#include <charconv>
#include <cmath>

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/DropDownMenu.h"
#include "components/GameImage.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/CEOBattleModel.h"
#include "net/message/c2s/CeowarCGMessage.h"
#include "net/message/s2c/CeowarGCMessage.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/PathProxy.h"
#include "utils/Joins.h"
#include "view/common/Labels.h"
#include "view/contest/CEOBattleNameWithTips.h"
#include "view/contest/ContestTexts.h"

namespace {

constexpr const char* markSheet = "ceoBattleDoBetEffect";
constexpr int markFrameTime = 100;
constexpr Color white = 0xFFFFFF, outlineColor = 0xEF9C1A;
constexpr double outlineWidth = 4, outlineCorner = 7;

// The looks stand at namespace scope because the panel and its cards keep references to them. The
// phone marks a chosen card with an outline, so effectAt stays empty, and the null drop-down
// pictures keep the widget's own skin.
const CEOBattleDoBetPanelBase::Look phoneLook{.background = "panel520_540Bg",
                                              .card = {.size = {170, 291},
                                                       .frame = "blueRect",
                                                       .headFrame = "headBg",
                                                       .headFrameAt = {35, 18},
                                                       .headAt = {40, 23},
                                                       .name = {0, 132, 170, 30},
                                                       .level = {12, 170, 150, 30},
                                                       .reputation = {12, 204, 150, 30},
                                                       .radioY = 244,
                                                       .noArmy = {0, 130},
                                                       .textSize = 24,
                                                       .effectMark = false,
                                                       .effectAt = {}},
                                              .firstCard = {40, 78},
                                              .secondCard = {310, 78},
                                              .versus = "ceoBattleVS",
                                              .versusAt = {222, 180},
                                              .coin = "coinIcon",
                                              .coinAt = {36, 392},
                                              .amountAt = {76, 392},
                                              .dropAt = {180, 388},
                                              .odds = {396, 392, 112, 30},
                                              .textSize = 24,
                                              .dropHead = nullptr,
                                              .dropEntry = nullptr,
                                              .submitAt = {200, 456}};
// The tablet marks a chosen card with the animated effect instead of the outline, and gives the
// drop-down a skin of its own.
const CEOBattleDoBetPanelBase::Look tabletLook{.background = "web328_381PanelBg",
                                               .card = {.size = {108, 185},
                                                        .frame = "webBlueRect",
                                                        .headFrame = "webHeadBg",
                                                        .headFrameAt = {20, 8},
                                                        .headAt = {25, 13},
                                                        .name = {0, 86, 108, 18},
                                                        .level = {8, 108, 96, 18},
                                                        .reputation = {8, 128, 96, 18},
                                                        .radioY = 154,
                                                        .noArmy = {0, 84},
                                                        .textSize = 13,
                                                        .effectMark = true,
                                                        .effectAt = {53, 84}},
                                               .firstCard = {20, 48},
                                               .secondCard = {200, 48},
                                               .versus = "webCeoBattleVS",
                                               .versusAt = {137, 110},
                                               .coin = "webcoinIcon",
                                               .coinAt = {20, 250},
                                               .amountAt = {44, 250},
                                               .dropAt = {104, 246},
                                               .odds = {242, 250, 78, 18},  // clear of the drop-down's arrow
                                               .textSize = 13,
                                               .dropHead = "webSecretaryMainDrop",
                                               .dropEntry = "webSecretaryDrop",
                                               .submitAt = {120, 300}};

/// The whole part of the number that the text begins with; 0 when it begins with none, or with one too large to hold.
long long wholeOdds(const std::string& rate) {
    // The starting 0 is the answer for text without a number, since from_chars leaves the value
    // alone when it fails.
    double value = 0;
    // Parsing stops at the first character that does not belong to the number, so "2.75" gives
    // 2.75 and in the end 2. Blanks or a plus sign in front are not skipped and give 0.
    std::from_chars(rate.data(), rate.data() + rate.size(), value);
    constexpr double largest = 9e18;  // within a long long
    // The range is tested before the cast because casting a double that a long long cannot hold is
    // undefined. Infinity and NaN fail the comparison too and so give 0.
    return std::abs(value) < largest ? static_cast<long long>(value) : 0;
}

}  // namespace

CEOBattleDoBetPanel::CEOBattleDoBetPanel() : CEOBattleDoBetPanelBase(phoneLook) {}
WebCEOBattleDoBetPanel::WebCEOBattleDoBetPanel() : CEOBattleDoBetPanelBase(tabletLook) {}

// A card.

void CEOBattleDoBetPanelBase::PlayerInfo::build() {
    // The frame, the outline and the "No Opponent" text hang on the card itself, everything about
    // the player on contentSpr_. Hiding that one sprite therefore empties the card and leaves its
    // frame standing.
    const Look& look = look_;
    addFrame(this, look.frame, {0, 0, look.size.width, look.size.height});
    outline_ = add(make<Shape>());
    outline_->graphics()
        .lineStyle(outlineWidth, outlineColor)
        .drawRoundRect(0, 0, look.size.width, look.size.height, outlineCorner);
    outline_->setVisible(false);
    outline_->setTouchable(false);
    contentSpr_ = add(make<Sprite>());
    addPicture(contentSpr_, look.headFrame, look.headFrameAt);
    headImg_ = contentSpr_->add(make<GameImage>(GameImageType::SECRETARY_HEAD_SMALL, true), look.headAt);
    nameTxt_ = contentSpr_->add(make<CEOBattleNameWithTips>(CEOBattleNameWithTips::Options{
                                    .size = look.textSize, .align = Align::Center, .width = look.name.width}),
                                look.name.topLeft());
    levelTxt_ = addLabel(contentSpr_, Joins::captioned(tr(10013), "10000"), look.level,  // Lv
                         {.size = look.textSize, .color = white});
    swTxt_ = addLabel(contentSpr_, Joins::captioned(tr(10014), tr(10103)), look.reputation,  // Repu, 10M
                      {.size = look.textSize, .color = white});
    radioBtn_ = contentSpr_->add(CheckBox::create({}, {this, &PlayerInfo::radioTapped}));
    radioBtn_->setLabel(tr(10102), look.textSize, white);  // Support
    // Placed only after the label is set, so that the width measured is that of box and words
    // together. On the tablet's card of 108, a control 51 wide comes to 28.5, rounded to 29 to
    // stay on whole pixels.
    radioBtn_->setPosition({std::round((look.size.width - radioBtn_->width()) / 2), look.radioY});
    noArmyTxt_ = addLabel(this, tr(10015), {look.noArmy.x, look.noArmy.y, look.size.width},  // No Opponent
                          {.size = look.textSize, .color = white, .align = Align::Center});
    noArmyTxt_->setVisible(false);
    // Made for both looks, but showMark gives it frames only where the look asks for the effect.
    selectedEffect_ = make<Effect>(this);
    selectedEffect_->setOffsetPostion(look.effectAt.x, look.effectAt.y);
}

void CEOBattleDoBetPanelBase::PlayerInfo::setData(Long id, const std::string& name, int level, int icon, int reputation,
                                                  Long) {
    // Kept even for an empty place, because setSelected and the window's submit judge the card by
    // this id.
    data_ = {id, name, level};
    if (!CEOBattleModel::getUUIDOk(id)) {
        // Reset by hand, since setSelected turns away a card without a valid id and would leave an
        // earlier player's choice and mark in place.
        selected_ = false;
        showMark(false);
        contentSpr_->setVisible(false);
        noArmyTxt_->setVisible(true);
        return;
    }
    contentSpr_->setVisible(true);
    noArmyTxt_->setVisible(false);
    nameTxt_->setData(id, name);
    levelTxt_->setText(Joins::captioned(tr(10013), std::to_string(level)));                               // Lv
    swTxt_->setText(Joins::captioned(tr(10014), ContestTexts::getNumStr(static_cast<s64>(reputation))));  // Repu
    headImg_->setImagePath(PathProxy::getSecretaryHeadPath(icon));
}

void CEOBattleDoBetPanelBase::PlayerInfo::setSelected(bool selected) {
    // An empty place can be neither chosen nor cleared this way; setData has already put it in the
    // unchosen state.
    if (!CEOBattleModel::getUUIDOk(data_.userUUId)) return;
    selected_ = selected;
    radioBtn_->setSelected(selected);
    showMark(selected);
}

void CEOBattleDoBetPanelBase::PlayerInfo::radioTapped() {
    // The handler clears every card, this one included, so it has to run before the card chooses
    // itself; the other way round the tap would end with nothing chosen. Tapping the chosen card
    // again leaves it chosen.
    clickHandler_();
    setSelected(true);
}

void CEOBattleDoBetPanelBase::PlayerInfo::showMark(bool shown) {
    // Noted before anything is drawn, because the effect's frames may arrive much later and
    // effectArrived then goes by this flag.
    markWanted_ = shown;
    if (!look_.effectMark) return outline_->setVisible(shown);
    if (!shown) return selectedEffect_->dispose();
    // Frames already loaded are played at once; otherwise the load calls effectArrived when it is
    // done, so both ways end in the same method.
    if (CommonEffectPngResource::getEffect(markSheet)) return effectArrived();
    CommonEffectPngResource::loadEffectResource(markSheet, {this, &PlayerInfo::effectArrived});
}

/// The frames may come after the card was chosen and let go again: only a card still chosen glows.
void CEOBattleDoBetPanelBase::PlayerInfo::effectArrived() {
    const auto frames = CommonEffectPngResource::getEffect(markSheet);
    if (!markWanted_ || !frames) return;
    selectedEffect_->setSource(frames.get());
    selectedEffect_->show(Effect::forEver, Effect::onTop, markFrameTime);
}

// The window.

void CEOBattleDoBetPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr(10009));  // Bet
    showCloseBtn();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // The card is given a reference into the window's own look, which lives as long as the
        // look does. The callback is how a card reaches its neighbour without knowing of it.
        items_[i] = add(make<PlayerInfo>(look.card, Callback<>{this, &CEOBattleDoBetPanelBase::itemClick}),
                        i == 0 ? look.firstCard : look.secondCard);
    }
    addPicture(this, look.versus, look.versusAt);
    addPicture(this, look.coin, look.coinAt);
    // The window gives these two its text size alone: the plain field's black, which reads on the window's ground.
    addLabel(this, tr(10010), {look.amountAt.x, look.amountAt.y}, {.size = look.textSize});  // Amount
    // The handler does nothing: the amount is read from the menu's current index when the bet is
    // submitted.
    combobox_ = add(DropDownMenu::create({this, &CEOBattleDoBetPanelBase::changeMoneyHandler}), look.dropAt);
    if (look.dropHead) combobox_->setDownMenuSkin(look.dropHead, look.dropEntry);
    combobox_->setTextsize(look.textSize);
    // "1:0" fills the field until setData puts the server's rate there.
    peilvTxt_ = addLabel(this, Joins::words(tr(10012), "1:0"), look.odds, {.size = look.textSize});  // Odds
    // The button and its label as the widget gives them, in the window's text size.
    submit_ = add(Button::create(tr(10011), {this, &CEOBattleDoBetPanelBase::submitHandler}, {.size = look.textSize}),
                  look.submitAt);  // Submit
}

void CEOBattleDoBetPanelBase::willShow() { initBackground(look_.background); }

void CEOBattleDoBetPanelBase::setData(const gc::GC_CEOWAR_GET_BET_PANEL& bet) {
    items_[0]->setData(bet.user1UUId, bet.user1Name, bet.level1, bet.icon1, bet.honor1, bet.price1);
    items_[1]->setData(bet.user2UUId, bet.user2Name, bet.level2, bet.icon2, bet.honor2, bet.price2);
    // Both cards are let go before one is chosen, or a choice left from an earlier pairing could
    // stand beside the new one.
    itemClick();
    // The first card with a player starts out chosen: with the first place empty and the second
    // taken, that is the second. With both empty none is chosen, and Submit then does nothing.
    for (const auto& card : items_) {
        if (CEOBattleModel::getUUIDOk(card->getData().userUUId)) {
            card->setSelected(true);
            break;
        }
    }
    // Only the whole part of the rate is shown, so "2.75" reads "1:2".
    peilvTxt_->setText(Joins::words(tr(10012), "1:" + std::to_string(wholeOdds(bet.betRate))));  // Odds
    if (bet.betList.empty()) return;
    std::vector<std::string> amounts;
    // The entries keep the server's order, because the bet is sent as an index into this list and
    // not as an amount.
    for (const s32 amount : bet.betList) amounts.push_back(ContestTexts::getNumStr(static_cast<s64>(amount)));
    combobox_->setData(std::move(amounts), 0);
}

void CEOBattleDoBetPanelBase::itemClick() {
    for (const auto& card : items_) card->clear();
}

/// The bet goes with the index of the amount in the server's list, and the window closes without its answer.
void CEOBattleDoBetPanelBase::submitHandler() {
    for (const auto& card : items_) {
        // At most one card passes this test. If none does, the loop runs out, nothing is sent and
        // the window stays open.
        if (!card->getSelected()) continue;
        CeowarCGMessage::CG_CEOWAR_BET(card->getData().userUUId, combobox_->currentIndex());
        return close();
    }
}

// Letting the cards go also clears their wish for a mark, so frames that load after the close
// start no effect in a hidden window.
void CEOBattleDoBetPanelBase::didClose() { itemClick(); }
