#pragma once

#include <type_traits>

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

/// Whether the screens still write a model's data through `getInstance()`: only the models whose screen writes are yet
/// to move to their handlers say so (`tools/rules/models.py` checks what those screens write).
enum class ScreensWrite : bool { no, yet };

/// A model with its one instance. Everyone reads it through `getInstance()`, which is const: its writers, which
/// receive the server's answers, reach it through `edit(ModelWriter())`. The screens' connections to its signals and
/// the player's choices that it keeps are const calls.
template <class Self, ScreensWrite screens = ScreensWrite::no>
class Model : public IModel {
public:
    using Reader = std::conditional_t<screens == ScreensWrite::no, const Self, Self>;
    static Reader* getInstance() { return instance(); }
    /// Defined with the key, in `model/ModelWriter.h`.
    static Self* edit(ModelWriter key);

private:
    static Self* instance() {
        static const auto* const self = new Ref<Self>(make<Self>());
        return self->get();
    }
};
