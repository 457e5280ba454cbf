#include "view/boss/BossBattlePresent.h"

#include "net/message/c2s/BosswarCGMessage.h"

namespace {

constexpr PicturePresent::Look phoneLook{.picture = "presentImg",
                                         .strip = "phoneMainButtonEffect",
                                         .glowPlace = {52, 111},
                                         .captionSize = 20,
                                         .centred = true,
                                         .endsTouch = true};
constexpr PicturePresent::Look tabletLook{.picture = "webPresentImg",
                                          .strip = "mainButtonEffect",
                                          .glowPlace = {32, 73},
                                          .captionSize = 14,
                                          .centred = false,
                                          .endsTouch = true};

}  // namespace

BossBattlePresent::BossBattlePresent() : BossBattlePresentBase(phoneLook) {}

WebBossBattlePresent::WebBossBattlePresent() : BossBattlePresentBase(tabletLook) {}

void BossBattlePresentBase::tapItem(Event&) { BosswarCGMessage::CG_DRAW_REWARD(); }
