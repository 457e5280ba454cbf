// in view/bag
// does not build: calling a private constructor of class 'ActivityModelLocator::CampWarChoice'
// Only the screens that a feature names beside its handle keep the player's choices in a model: the camp war's
// switch its automatic battle off, and the bag is not one of them, even with the camp's handle in view.
#include "view/camp/CampWarChoice.h"

namespace {

[[maybe_unused]] void stopTheWar() { ActivityModelLocator::CampWarChoice().stopAutoBattle(); }

}  // namespace
