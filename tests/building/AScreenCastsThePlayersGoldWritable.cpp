// in view/bag
// does not build: cast from 'const PlayerDataLocator .' to 'PlayerDataLocator .' drops const qualifier
// A cast does not undo the model's const either.
#include "model/PlayerDataLocator.h"

namespace {

[[maybe_unused]] void spendEverything() {
    ((PlayerDataLocator*)PlayerDataLocator::getInstance())->humanInfo->gold.set(0);
}

}  // namespace
