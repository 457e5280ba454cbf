// in view/exam
// does not build: cannot initialize a parameter of type 'Way' with an rvalue of type 'BagDoor::Way'
// A screen that hands the secretaries' door a way of the bag: a door takes its own ways and no other screen's.
#include "view/contracts/IBagPanel.h"
#include "view/contracts/StaffScreens.h"

namespace {

[[maybe_unused]] void openTheSecretaries() { SecretaryDoor::open(BagDoor::Way::Enhance); }

}  // namespace
