#include "view/escort/EscortInvitation.h"

#include "net/message/c2s/EscortCGMessage.h"
#include "net/message/s2c/EscortGCMessage.h"
#include "view/common/prompts/InfoSurePanel.h"

void EscortInvitation::ask(const gc::GC_SHOW_ESCORT_INVITE_DIALOG& invitation) {
    const auto answer = [inviter = invitation.inviterId](int accepted) {
        EscortCGMessage::CG_ESCORT_ANSWER_INVITE(inviter, accepted);
    };
    if (const auto prompt = InfoSurePanelBase::open())
        prompt->askEscortInvitation(invitation.inviterName, invitation.reputation, {forever, answer});
}
