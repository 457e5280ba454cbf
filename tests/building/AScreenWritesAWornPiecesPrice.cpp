// in view/bag
// does not build: cannot assign to return value because function 'operator->' returns a const value
// The items that a model hands out are const, down to the pieces that the secretaries wear.
#include "model/BagModelLocator.h"

namespace {

[[maybe_unused]] void sellForNothing(Long secretaryId) {
    BagModelLocator::getInstance()->getSecretaryEquip(secretaryId, EquipSlot::watch)->price = 1;
}

}  // namespace
