/*
 * Decodes the sign-in page: the rules text first, then one entry per listed day.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/PrizeData.h"

namespace gc {

struct GC_SIGNIN_PANNEL {
    std::string rules;  // mark-up
    std::vector<SignInPrizeInfo> days;
    void wire(Wire& io) { io(rules, days); }
};

}  // namespace gc

GC_DECODER(SigninGCMessage, GC_SIGNIN_PANNEL);
