/*
 * Supplies the looks and the reward checks behind the HUD's 3v3 reward buttons. Each `prizeWaits`
 * reads a flag in `Battle3v3Model`, one for the local war and one for the cross-server reward, and
 * each `tapItem` sends the matching request. No tap here writes its flag, so the answer of
 * `prizeWaits` changes only when other code sets the model.
 */
#include "view/tvtwar/Battle3v3Present.h"

#include "model/Battle3v3Model.h"
#include "net/message/c2s/SummitpkCGMessage.h"
#include "net/message/c2s/TvtwarCGMessage.h"

namespace {

constexpr PicturePresent::Look phoneLook{.picture = "battle3v3PresentBtn",
                                         .strip = "phoneMainButtonEffect",
                                         .glowPlace = {52, 111},
                                         .captionSize = 0,
                                         .centred = false,
                                         .endsTouch = true};
constexpr PicturePresent::Look tabletLook{.picture = "webBattle3v3PresentBtn",
                                          .strip = "mainButtonEffect",
                                          .glowPlace = {32, 73},
                                          .captionSize = 0,
                                          .centred = false,
                                          .endsTouch = true};

}  // namespace

Battle3v3Present::Battle3v3Present() : Battle3v3PresentBase(phoneLook) {}

WebBattle3v3Present::WebBattle3v3Present() : Battle3v3PresentBase(tabletLook) {}

bool Battle3v3PresentBase::prizeWaits() const { return Battle3v3Model::canGetPresent == 1; }

void Battle3v3PresentBase::tapItem(Event&) { TvtwarCGMessage::CG_GET_TVT_PRIZE(); }

bool KuaFu3v3Present::prizeWaits() const { return Battle3v3Model::canGetKuaFuPresent == 1; }

void KuaFu3v3Present::tapItem(Event&) { SummitpkCGMessage::CG_SUMMIT_RANK_PRIZE(); }

// Repeats the phone's pair because the tablet's class has a different base, so a change of flag or
// request has to be made in both.
bool WebKuaFu3v3Present::prizeWaits() const { return Battle3v3Model::canGetKuaFuPresent == 1; }

void WebKuaFu3v3Present::tapItem(Event&) { SummitpkCGMessage::CG_SUMMIT_RANK_PRIZE(); }
