// in view/bag
// does not build: 'instance' is a private member of 'Model<PlayerDataLocator>'
// A class of the screen's own derived from the player's model does not reach its writable instance either.
#include "model/PlayerDataLocator.h"

namespace {

struct Writable : Model<PlayerDataLocator> {
    static PlayerDataLocator* player() { return instance(); }
};

[[maybe_unused]] void spendEverything() { Writable::player()->humanInfo->gold.set(0); }

}  // namespace
