#pragma once

#include "model/IModel.h"

/// The key to a model's writable instance: `BagModelLocator::edit(ModelWriter())`. Only the handlers, which receive
/// the server's answers, the wiring, the models themselves and the tests include this header
/// (`tools/rules/includes.py`): everywhere else the key is incomplete, so a screen reaches every model read-only
/// through `getInstance()`, and a write through a setter, a field or a reference does not build.
class ModelWriter {};

template <class Self>
Self* Model<Self>::edit(ModelWriter /*key*/) {
    return instance();
}
