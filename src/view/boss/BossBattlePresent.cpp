/*
 * The two gifts differ only in the constant their constructors pass on; a tap sends the same
 * request.
 */
#include "view/boss/BossBattlePresent.h"

#include "net/message/c2s/BosswarCGMessage.h"

BossBattlePresent::BossBattlePresent() : BossBattlePresentBase(phoneGift) {}

WebBossBattlePresent::WebBossBattlePresent() : BossBattlePresentBase(tabletGift) {}

void BossBattlePresentBase::tapItem(Event&) { BosswarCGMessage::CG_DRAW_REWARD(); }
