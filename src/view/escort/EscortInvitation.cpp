/*
 * Puts a friend's escort invitation to the player in a prompt and sends the answer back with the
 * inviter's id, 1 for yes and 0 for no.
 */
#include "view/escort/EscortInvitation.h"

#include "lang/Texts.h"
#include "net/message/c2s/EscortCGMessage.h"
#include "net/message/s2c/EscortGCMessage.h"
#include "platform/text/Markup.h"
#include "utils/StringUtil.h"
#include "view/common/prompts/InfoSurePanel.h"

void EscortInvitation::ask(const gc::GC_SHOW_ESCORT_INVITE_DIALOG& invitation) {
    // The id is copied, because the buttons are tapped after ask has returned and the message may
    // be gone by then.
    const auto answer = [inviter = invitation.inviterId](int accepted) {
        EscortCGMessage::CG_ESCORT_ANSWER_INVITE(inviter, accepted);
    };
    // OK accepts, Cancel declines, and a tap beside the prompt leaves the invitation unanswered.
    if (const auto prompt = InfoSurePanelBase::open())
        prompt->ask(StringUtil::format(tr("invited_friend_protect"), escapeMarkup(invitation.inviterName),
                                       invitation.reputation),
                    {forever, [answer] { answer(1); }}, {forever, [answer] { answer(0); }});
}
