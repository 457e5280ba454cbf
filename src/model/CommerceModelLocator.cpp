/*
 * Keeps the single chamber-membership state, read through a const reference and changed through
 * `edit`.
 */
#include "model/CommerceModelLocator.h"

#include "model/ModelWriter.h"

namespace CommerceModelLocator {
namespace {

State state;

}  // namespace

const bool& hasInCommerce = state.hasInCommerce;

State& edit(ModelWriter /*key*/) { return state; }

}  // namespace CommerceModelLocator
