// in view/exam
// does not build: field designator 'page' does not refer to any field in type 'const Opening'
// A screen that asks a door for a page by a number that every door shares: a page is a named door's own way.
#include "view/common/links/Doors.h"

namespace {

[[maybe_unused]] void openTheSecretaries() { Doors::open(PanelType::PANEL_SECRETARY, {.page = 1}); }

}  // namespace
