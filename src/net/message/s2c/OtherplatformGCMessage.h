#pragma once

#include "net/base/Decoder.h"

namespace gc {

/// Asks the channel platform to credit the player's points for a rule.
struct GC_OTHER_PLAT_FORM_EVENT {
    s32 ruleId = 0;
    std::string ruleName;
    Long characterId;
    s32 unusedValue = 0;
    std::string unusedText1, unusedText2;
    void wire(Wire& io) { io(ruleId, ruleName, characterId, unusedValue, unusedText1, unusedText2); }
};

}  // namespace gc

GC_DECODER(OtherplatformGCMessage, GC_OTHER_PLAT_FORM_EVENT);
