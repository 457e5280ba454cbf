// in view/bag
// does not build: 'scalesCanvas' is a private member of 'DeviceLook'
// A screen forks on whether the canvas scales, where it reads what that makes it do, a field or a number of the look.
#include "components/DeviceLook.h"

namespace {

[[maybe_unused]] bool bagShowsItsTitle() { return !deviceLook().scalesCanvas(); }

}  // namespace
