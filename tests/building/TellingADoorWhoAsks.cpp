// in view/bag
// does not build: no member named 'By' in 'Opening'
// A screen that tells a door who asks, which no door reads: what a caller wants is a way of the screen's named door.
#include "view/common/links/Doors.h"

namespace {

[[maybe_unused]] void openTheSecretaries() { Doors::open(PanelType::PANEL_SECRETARY, {.by = Opening::By::Screen}); }

}  // namespace
