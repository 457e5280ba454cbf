#pragma once

#include "platform/Ref.h"

/// What the server has told us about one feature.
class IModel : public Object {
public:
    IModel() = default;
    IModel(const IModel&) = delete;

    /// Drops what must not outlast the game scene. Most models keep everything until the server overwrites it.
    virtual void clear() {}
};

/// A model with its one instance.
template <class Self>
class Model : public IModel {
public:
    static Self* getInstance() { return singleton<Self>(); }
};
