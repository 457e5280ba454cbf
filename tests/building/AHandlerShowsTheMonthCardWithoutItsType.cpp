// in handler
// does not build: no matching function for call to 'shown'
// A handler that opens the month card for the server's answer without naming what it takes the window as.
#include "view/common/links/Doors.h"

namespace {

[[maybe_unused]] bool showCard() { return bool(Doors::shown(PanelType::PANEL_MONTH_CARD)); }

}  // namespace
