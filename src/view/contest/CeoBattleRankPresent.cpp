/*
 * The phone's and the tablet's buttons send one and the same reward request.
 */
#include "view/contest/CeoBattleRankPresent.h"

#include "net/message/c2s/CeowarCGMessage.h"

void CeoBattleRankPresent::tapItem(Event&) { CeowarCGMessage::CG_CEOWAR_RANK_REWARD(); }

void WebCeoBattleRankPresent::tapItem(Event&) { CeowarCGMessage::CG_CEOWAR_RANK_REWARD(); }
