#pragma once

#include "net/base/Wire.h"

/// The heritage and pill ("traitinal") buttons of a secretary. States: 0 disabled, 1 enabled, 2 hidden.
struct Heritage {
    Long secretaryId;
    s32 heritageState = 0;
    std::string heritageTips;
    s32 traitinalState = 0;
    std::string traitinalTips;
    s32 state = 0;
    std::string tips;
    void wire(Wire& io) { io(secretaryId, heritageState, heritageTips, traitinalState, traitinalTips, state, tips); }
};

/// A secretary who can pass her training on, or receive it.
struct SecretaryGeneral {
    Long secretaryId;
    std::string name;
    s32 level = 0;
    void wire(Wire& io) { io(secretaryId, name, level); }
};

/// What a secretary's attributes are made of.
struct SecretaryDataDetail {
    Long secretaryId;
    s32 secretaryPhotoId = 0;
    s32 negotiation = 0, refute = 0, confidence = 0;                             // base values
    s32 negotiationTrain = 0, refuteAddedTrain = 0, confidenceAddedTrain = 0;    // from training
    s32 negotiationTraitinal = 0, refuteTraitinal = 0, confidenceTraitinal = 0;  // from pills
    s32 nature = 0;                                                              // quality, from 1
    s32 templateId = 0, level = 0;
    std::string name;
    void wire(Wire& io) {
        io(secretaryId, secretaryPhotoId, negotiation, refute, confidence, negotiationTrain, refuteAddedTrain,
           confidenceAddedTrain, negotiationTraitinal, refuteTraitinal, confidenceTraitinal, nature, templateId, level,
           name);
    }
};
