/*
 * Defines the general server messages: texts and dialogs, amounts spent, notices, constants and
 * small client settings. Each body passes its fields to `io` in its `wire` method, and the order
 * of that call is the order in which they travel. GC_DECODER at the end groups the bodies under
 * CommonGCMessage, so a new struct has to be named there as well.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/HudData.h"
#include "net/message/data/SpendingData.h"

namespace gc {

struct GC_SYSTEM_MESSAGE {
    std::string text;
    // Not used, but still passed to `io`: without it `pushType` would be read from the place of
    // this number.
    s32 unusedValue = 0;
    s16 pushType = 0;  // a `ServerPushMessageType`
    void wire(Wire& io) { io(text, unusedValue, pushType); }
};

/// A line for the scrolling banner.
struct GC_SYSTEM_NOTICE {
    std::string text;
    s32 unusedValue1 = 0;
    s16 unusedValue2 = 0;
    void wire(Wire& io) { io(text, unusedValue1, unusedValue2); }
};

struct GC_PAY_SHOW {
    std::vector<ConsumeConfirmData> confirmations;
    void wire(Wire& io) { io(confirmations); }
};

// The four cost messages share one layout, so only the message type tells which resource `amount`
// counts.
struct GC_COST_BOND {
    s32 amount = 0;
    void wire(Wire& io) { io(amount); }
};

struct GC_COST_GOLD {
    s32 amount = 0;
    void wire(Wire& io) { io(amount); }
};

struct GC_COST_HONOR {
    s32 amount = 0;
    void wire(Wire& io) { io(amount); }
};

struct GC_COST_EXP {
    s32 amount = 0;
    void wire(Wire& io) { io(amount); }
};

/// Needs no answer.
struct GC_PING {
    Long unusedValue;
    void wire(Wire& io) { io(unusedValue); }
};

// Has no fields; its arrival is the whole message.
struct GC_HANDSHAKE : EmptyBody {};

struct GC_SHOW_OPTION_DLG {
    std::string title;
    std::string content;     // mark-up
    std::string tag;         // sent back with the answer
    std::string boxSetting;  // "no" hides the don't-remind-again box
    std::string unusedText1, unusedText2;
    void wire(Wire& io) { io(title, content, tag, boxSetting, unusedText1, unusedText2); }
};

struct GC_NOTICE_TIPS_INFO_LIST {
    std::vector<Ref<NoticeTipsInfoData>> notices;
    void wire(Wire& io) { io(notices); }
};

struct GC_NOTICE_TIPS_INFO_ADD {
    Ref<NoticeTipsInfoData> notice;
    void wire(Wire& io) { io(notice); }
};

struct GC_CONSTANTS_LIST {
    std::vector<ConstantsInfoData> constants;
    void wire(Wire& io) { io(constants); }
};

struct GC_SOUND_CONFIG {
    // A value such as 0 or 2 leaves the sound on.
    s32 mute = 0;  // only 1 mutes
    void wire(Wire& io) { io(mute); }
};

/// Asks for the login to be sent again.
struct GC_HANDSHAKE2 {
    std::string text;
    void wire(Wire& io) { io(text); }
};

struct GC_BRANCH_QUALITY_CONFIG {
    s32 showColor = 0;  // 1 shows branch levels in their quality's colour
    void wire(Wire& io) { io(showColor); }
};

}  // namespace gc

GC_DECODER(CommonGCMessage, GC_SYSTEM_MESSAGE, GC_SYSTEM_NOTICE, GC_PAY_SHOW, GC_COST_BOND, GC_COST_GOLD, GC_COST_HONOR,
           GC_COST_EXP, GC_PING, GC_HANDSHAKE, GC_SHOW_OPTION_DLG, GC_NOTICE_TIPS_INFO_LIST, GC_NOTICE_TIPS_INFO_ADD,
           GC_CONSTANTS_LIST, GC_SOUND_CONFIG, GC_HANDSHAKE2, GC_BRANCH_QUALITY_CONFIG);
