/*
 * Declares the bodies of the training messages: the whole panel, the queue alone, the modes for
 * one secretary and the state of a button. Each `wire` lists its fields in wire order, so both
 * ends must agree on any change there.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/TrainingData.h"

namespace gc {

struct GC_SHOW_TRAINING_PANEL {
    s32 queueSize = 0, maxQueueSize = 0;  // places in use and in all
    // Held by `Ref`, so a copy of this list shares the secretaries, while a copy of `durations`
    // has its own entries.
    std::vector<Ref<TrainingSecretaryInfoData>> secretaries;
    std::vector<TrainingTimeInfoData> durations;
    s32 speedUpCurrencyType = 0;
    s32 speedUpCost = 0;  // practice points
    s32 speedUpExp = 0, speedUpCoolDown = 0;
    void wire(Wire& io) {
        io(queueSize, maxQueueSize, secretaries, durations, speedUpCurrencyType, speedUpCost, speedUpExp,
           speedUpCoolDown);
    }
};

struct GC_TRAINING_INFO {
    GlobalTrainingInfoData queue;
    void wire(Wire& io) { io(queue); }
};

struct GC_SHOW_TRAINING_MODE_DIALOG {
    Long secretaryId;
    std::vector<TrainingModeInfoData> modes;
    void wire(Wire& io) { io(secretaryId, modes); }
};

struct GC_ONE_KEY_UPDATE_TRAIN {
    s32 state = 0;  // 1 turns the speed-up button into Upgrade
    void wire(Wire& io) { io(state); }
};

}  // namespace gc

GC_DECODER(TrainingGCMessage, GC_SHOW_TRAINING_PANEL, GC_TRAINING_INFO, GC_SHOW_TRAINING_MODE_DIALOG,
           GC_ONE_KEY_UPDATE_TRAIN);
