// in view/chamber
// builds
// A list held whole has its records a page beside the pager's part of its look, which every pager takes.
#include "view/common/lists/RowPager.h"

namespace {

[[maybe_unused]] constexpr HeldRowPager::Look activities{.pager = {.rowStep = 40, .nav = {100, 200}}, .perPage = 4};
[[maybe_unused]] constexpr RowPager::Look members = activities.pager;

}  // namespace
