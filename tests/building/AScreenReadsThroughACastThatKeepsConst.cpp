// in view/bag
// builds
// A cast that keeps the model's const reads as before: only one that drops it is refused.
#include "model/BagModelLocator.h"
#include "model/PlayerDataLocator.h"

namespace {

[[maybe_unused]] int priceOf(Long secretaryId) {
    const auto piece = BagModelLocator::getInstance()->getSecretaryEquip(secretaryId, EquipSlot::watch);
    return piece ? ((const CommonItem*)piece.get())->price : 0;
}

[[maybe_unused]] long long goldOnHand() {
    return (long long)((const PlayerDataLocator*)PlayerDataLocator::getInstance())->humanInfo->gold.get();
}

}  // namespace
