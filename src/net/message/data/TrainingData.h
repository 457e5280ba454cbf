#pragma once

#include "net/base/Wire.h"

/// Training places in use and in all.
struct GlobalTrainingInfoData {
    s32 queueSize = 0, maxQueueSize = 0;
    void wire(Wire& io) { io(queueSize, maxQueueSize); }
};

struct TrainingModeInfoData {
    s32 id = 0;
    std::string name;
    s32 expRatio = 0, currencyType = 0, cost = 0, selectable = 0;
    void wire(Wire& io) { io(id, name, expRatio, currencyType, cost, selectable); }
};

/// A secretary in training.
struct TrainingSecretaryInfoData : Object {
    Long uuid;
    s32 time = 0;  // milliseconds left
    s32 expIncome = 0;
    std::string modeString;  // the `name` of the current mode
    void wire(Wire& io) { io(uuid, time, expIncome, modeString); }
};

/// A training duration on offer.
struct TrainingTimeInfoData {
    s32 id = 0;
    s32 time = 0;  // hours
    s32 currencyType = 0, cost = 0;
    void wire(Wire& io) { io(id, time, currencyType, cost); }
};
