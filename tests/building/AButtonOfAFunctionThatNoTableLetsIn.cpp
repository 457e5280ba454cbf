// in view/hud
// does not build: non-constexpr function 'theFunctionIdIsNotInMainFuncButtonTypeKnown'
// A button of a new function whose id is in no table, which the server's list would drop in silence.
#include "view/hud/functions/FunctionTable.h"

namespace {

[[maybe_unused]] constexpr FunctionRow button[] = {
    {.bar = Bar::Upper, .id = 60, .index = 70, .phoneSkin = "a", .tabletSkin = "b", .open = [](const Opening&) {}},
};

}  // namespace
