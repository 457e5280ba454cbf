/*
 * A tap on either device's button sends the same reward request without arguments.
 */
#include "view/contest/CeoBattleKuaFuPresent.h"

#include "net/message/c2s/CeowarCGMessage.h"

void CeoBattleKuaFuPresent::tapItem(Event&) { CeowarCGMessage::CG_CEOWAR_WORLD_RANK_REWARD(); }

void WebCEOBattleKuaFuPresent::tapItem(Event&) { CeowarCGMessage::CG_CEOWAR_WORLD_RANK_REWARD(); }
