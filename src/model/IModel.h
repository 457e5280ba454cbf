#pragma once

#include "platform/Ref.h"

/// The key to a model's writable instance, defined in `model/ModelWriter.h`, which only the handlers, the wiring, the
/// models and the tests include: elsewhere it is incomplete, and no call can hand one over.
class ModelWriter;

/// What the server has told us about one feature.
class IModel : public Object {
public:
    IModel() = default;
    IModel(const IModel&) = delete;

    /// Drops what must not outlast the game scene. Most models keep everything until the server overwrites it.
    virtual void clear() {}
};

/// A model with its one instance. Everyone reads it through `getInstance()`, which is const: its writers, which
/// receive the server's answers, reach it through `edit(ModelWriter())`. The screens' connections to its signals are
/// const calls. What a model keeps for some screens (the player's choices, the HUD's steps) it writes through a small
/// handle of its own, which only those screens can make: its constructor is private, and they are its friends.
template <class Self>
class Model : public IModel {
public:
    static const Self* getInstance() { return instance(); }
    /// Defined with the key, in `model/ModelWriter.h`.
    static Self* edit(ModelWriter key);

private:
    /// The model's own and its writers' (`edit`): the model and the handles that it declares inside it. A class that
    /// derives from `Model<Self>` beside it is no friend, and does not reach it.
    friend Self;
    static Self* instance() {
        static const auto* const self = new Ref<Self>(make<Self>());
        return self->get();
    }
};
