// in view/bag
// does not build: calling a private constructor of class 'ActivityModelLocator::Choices'
// Only the screens that a model's handle names keep the player's choices in it: the camp war's switch its automatic
// battle off, and the bag is not one of them.
#include "model/ActivityModelLocator.h"

namespace {

[[maybe_unused]] void stopTheWar() { ActivityModelLocator::Choices().stopAutoBattle(); }

}  // namespace
