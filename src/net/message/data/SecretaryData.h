#pragma once

#include "net/base/Wire.h"

/// A secretary: the player's own, a candidate for hire, another player's, or a template offered at role creation.
struct SecretaryData : Object {
    Long id;
    s32 secretaryPhotoId = 0;
    s32 negotiation = 0, refute = 0, confidence = 0;                 // base values
    s32 negotiationAdded = 0, refuteAdded = 0, confidenceAdded = 0;  // trained on top
    s8 isMaxnegotiationAdded = 0, isMaxrefuteAdded = 0, isMaxconfidenceAdded = 0;
    s32 nature = 0;  // quality, from 1
    std::string name;
    s32 templateId = 0;
    s32 level = 0, exp = 0, expMax = 0;
    s32 costMoney = 0, requireHonor = 0;  // gold and reputation needed to hire
    std::string skillName, skillDesc;
    s8 isHired = 0;  // 0 for a held secretary means dismissed
    s8 isCanHired = 0;
    s32 isFirst = 0;  // 1 for the chief secretary
    s8 neverHired = 0;

    void wire(Wire& io);
    /// A candidate for hire: no `isFirst`.
    void wireCandidate(Wire& io);
    /// Another player's: no `skillDesc`.
    void wireVisited(Wire& io);
    /// Offered at role creation.
    void wireTemplate(Wire& io);

private:
    void wireUpToSkillName(Wire& io);
};

/// Whether a candidate can be hired now; one without such an entry cannot.
struct SecretaryInfoAdd {
    Long id;
    s32 canHired = 0;
    std::string props;
    void wire(Wire& io) { io(id, canHired, props); }
};

/// A role of the merged-server choice, with its chief secretary.
struct RoleDetailInfoData {
    Long uuid;
    std::string name;
    s32 level = 0;
    std::string secretaryName;
    s32 secretaryTemplateId = 0, secretaryPhotoId = 0, secretaryNature = 0;
    void wire(Wire& io) {
        io(uuid, name, level, secretaryName, secretaryTemplateId, secretaryPhotoId, secretaryNature);
    }
};
