#pragma once

#include "model/IModel.h"

namespace CommerceModelLocator {

/// What the server told; the handlers write it through `edit(ModelWriter())`, everybody else reads `hasInCommerce`.
struct State {
    /// Whether the player belongs to a chamber. Only the property `COMMERCE_STATE` changes it; a new login does not.
    bool hasInCommerce = true;
};
/// The key is defined in `model/ModelWriter.h`, which only the writers include.
State& edit(ModelWriter key);

extern const bool& hasInCommerce;

}  // namespace CommerceModelLocator
