// in view/bag
// does not build: member function 'set' has type 'const Observable<s32>'
// A screen reads the player's record through its model, and writes none of it.
#include "model/PlayerDataLocator.h"

namespace {

[[maybe_unused]] void spendEverything() { PlayerDataLocator::getInstance()->humanInfo->gold.set(0); }

}  // namespace
