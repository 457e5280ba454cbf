// in view/bag
// does not build: cast from 'const CommonItem .' to 'CommonItem .' drops const qualifier
// Nor a record's: the pieces that the secretaries wear stay const through a cast.
#include "model/BagModelLocator.h"

namespace {

[[maybe_unused]] void sellForNothing(Long secretaryId) {
    ((CommonItem*)BagModelLocator::getInstance()->getSecretaryEquip(secretaryId, EquipSlot::watch).get())->price = 1;
}

}  // namespace
