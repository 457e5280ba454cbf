/*
 * Shows an entrant's head with a name and a price, and turns touches on it into requests. The
 * head-only flag splits its two uses: without it, the price shows and a tap asks for the pairing's
 * games; with it, the name takes the price's place and only the tooltip works. Neither request
 * goes out until `setData` has stored an entrant.
 */
#include "view/contest/WebCEOBattleAvatar.h"

#include "components/GameImage.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/text/Markup.h"
#include "resource/PathProxy.h"
#include "utils/Joins.h"
#include "view/contest/CEOBattleName.h"
#include "view/contest/ContestRequests.h"
#include "view/contest/ContestTexts.h"

namespace {

constexpr Point headAt{5, 5};
constexpr double labelsX = -14, lowY = 73, highY = -25;

}  // namespace

void WebCEOBattleAvatar::build() {
    background_ = addPicture(this, "webHeadBg");
    head_ = add(make<GameImage>(GameImageType::SECRETARY_HEAD_SMALL, true), headAt);
    name_ = add(make<CEOBattleName>(true, true, true), {labelsX, isOnlyHead_ ? lowY : highY});
    price_ = add(make<CEOBattleName>(true, false, false), {labelsX, lowY});
    price_->setVisible(!isOnlyHead_);
    // Hidden until `setData` brings an entrant.
    setVisible(false);
}

void WebCEOBattleAvatar::setData(const NodeRecord* record) {
    // Emptied first, so that an avatar without an entrant keeps no old one for a tap or a tooltip
    // to use.
    record_.reset();
    setVisible(record && record->entrant);
    if (!record || !record->entrant) return;
    record_ = record->entrant;
    head_->setImagePath(PathProxy::getSecretaryHeadPath(record_->icon));
    const NodeRecord named{.entrant = record_};
    name_->setData(&named);
    price_->setValue(escapeMarkup(Joins::captioned(tr(10000), ContestTexts::getNumStr(record_->price))));  // Price
    price_->setVisible(!isOnlyHead_);
}

void WebCEOBattleAvatar::tapItem(Event& event) {
    if (isOnlyHead_ || !record_) return;
    const Point at = head_->globalToLocal(event.stagePoint);
    // Only the head takes taps. The point is in the head's own coordinates, so touches on the name
    // above it or the price below it fall outside this range.
    if (at.x < 0 || at.y < 0 || at.x > head_->width() || at.y > head_->height()) return;
    const auto [gameType, index] = pair_;
    ContestRequests::askPairing({CEOBattleModel::mainPanelData.warType, gameType, index});
}

void WebCEOBattleAvatar::showTips(Event& event) {
    if (!isOnlyHead_ || !record_ || !CEOBattleModel::getUUIDOk(record_->winnerUUId)) return;
    ContestRequests::askTips(this, record_->winnerUUId, event.stagePoint);
}
