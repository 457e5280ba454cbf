// in view/bag
// does not build: no viable conversion from 'const Held<HumanInfoData>' to 'const Ref<HumanInfoData>'
// Nor does a copy of the record that a model holds hand out a writable one.
#include "model/PlayerDataLocator.h"

namespace {

[[maybe_unused]] void spendEverything() {
    const Ref<HumanInfoData> player = PlayerDataLocator::getInstance()->humanInfo;
    player->gold.set(0);
}

}  // namespace
