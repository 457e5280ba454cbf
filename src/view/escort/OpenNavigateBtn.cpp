/*
 * Turns a press into a request for the tip and a tap into a request to open the bonus; it keeps no
 * state and leaves its own picture unchanged.
 */
#include "view/escort/OpenNavigateBtn.h"

#include "net/MessageType.h"
#include "net/message/c2s/EscortCGMessage.h"
#include "resource/EmbedResource.h"
#include "view/common/tips/AskedTips.h"

OpenNavigateBtn::OpenNavigateBtn() : Bitmap(EmbedResource::getEmbedResource("navigateWait")) { setTouchable(true); }

void OpenNavigateBtn::showTips(Event& event) {
    AskedTips::ask(MessageType::GC_ESCORT_OPEN_SATELLITE_TIPS, this, event.stagePoint);
    EscortCGMessage::CG_ESCORT_OPEN_SATELLITE_TIPS();
}

void OpenNavigateBtn::tapItem(Event&) { EscortCGMessage::CG_ESCORT_OPEN_SCENE_BUFF(); }
