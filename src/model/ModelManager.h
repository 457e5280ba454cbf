#pragma once

#include "platform/Ref.h"

class ModelManager final : public Object {
public:
    static ModelManager* getInstance() { return singleton<ModelManager>(); }

    /// Clears the registered models when the server announces the game scene. The guide, gem, tower, chamber,
    /// chamber-event and contest models are not among them.
    void clearModelData();
};
