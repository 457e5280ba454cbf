#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/DevelopTypeData.h"
#include "net/message/data/SecretaryData.h"

namespace gc {

/// The player's own secretaries.
struct GC_SECRETARY_LIST {
    std::vector<Ref<SecretaryData>> secretaries;
    void wire(Wire& io) { io(secretaries); }
};

/// Despite its name, those offered for hire.
struct GC_SECRETARY_HIRED_LIST {
    std::vector<Ref<SecretaryData>> candidates;
    void wire(Wire& io) { io(each(candidates, &SecretaryData::wireCandidate)); }
};

struct GC_SECRETARY_INFO {
    Ref<SecretaryData> secretary;
    void wire(Wire& io) { io(secretary); }
};

struct GC_SECRETARY_CAN_DEVELOP {
    Long secretaryId;
    std::vector<DevelopTypeData> options;
    void wire(Wire& io) { io(secretaryId, options); }
};

/// A cultivation result that the player has yet to keep or drop.
struct GC_SECRETARY_DEVELOP_TEMP {
    Long secretaryId;
    s32 negotiationAdded = 0, refuteAdded = 0, confidenceAdded = 0;
    s8 isMaxnegotiationAdded = 0, isMaxrefuteAdded = 0, isMaxconfidenceAdded = 0;
    void wire(Wire& io) {
        io(secretaryId, negotiationAdded, refuteAdded, confidenceAdded, isMaxnegotiationAdded, isMaxrefuteAdded,
           isMaxconfidenceAdded);
    }
};

struct GC_SECRETARY_CERTIFICATE {
    Long secretaryId;
    s32 state = 0;  // 1 hides the button, only 4 enables it
    s32 kind = 0;   // 1 Exam, otherwise Study
    s32 title = 0;  // the certificate's picture; 0 none
    std::string tip;
    void wire(Wire& io) { io(secretaryId, state, kind, title, tip); }
};

struct GC_SEE_OTHER_CERTIFICATE {
    Long playerId, secretaryId;
    s32 title = 0;
    std::string tip;
    void wire(Wire& io) { io(playerId, secretaryId, title, tip); }
};

struct GC_SECRETARY_HIRED_LIST_ADD {
    std::vector<SecretaryInfoAdd> hireFlags;
    void wire(Wire& io) { io(hireFlags); }
};

}  // namespace gc

GC_DECODER(SecretaryGCMessage, GC_SECRETARY_LIST, GC_SECRETARY_HIRED_LIST, GC_SECRETARY_INFO, GC_SECRETARY_CAN_DEVELOP,
           GC_SECRETARY_DEVELOP_TEMP, GC_SECRETARY_CERTIFICATE, GC_SEE_OTHER_CERTIFICATE, GC_SECRETARY_HIRED_LIST_ADD);
