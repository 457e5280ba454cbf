/*
 * Holds the one state object of the three-a-side battles; readers get const references into it,
 * writers `edit`.
 */
#include "model/Battle3v3Model.h"

#include "model/ModelWriter.h"

namespace Battle3v3Model {
namespace {

State state;

}  // namespace

const int &canGetPresent = state.canGetPresent, &canGetKuaFuPresent = state.canGetKuaFuPresent,
          &showBtnEffect = state.showBtnEffect;

State& edit(ModelWriter /*key*/) { return state; }

}  // namespace Battle3v3Model
