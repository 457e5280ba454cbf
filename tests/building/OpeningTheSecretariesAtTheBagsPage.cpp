// in view/exam
// does not build: no matching function for call to 'open'
// A screen that hands the secretaries' door a way of the bag: a door takes its own ways and no other screen's.
#include "view/contracts/IBagPanel.h"
#include "view/contracts/StaffScreens.h"

namespace {

[[maybe_unused]] void openTheSecretaries() { SecretaryDoor::open(BagDoor::Way::Enhance); }

}  // namespace
