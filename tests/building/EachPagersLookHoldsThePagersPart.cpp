// in view/chamber
// builds
// Each maker's look holds the pager's part, which every pager takes, beside its own: a list held whole its records a
// page, a list that the server pages what it does with a stale reply and a new count; a counted list takes the pager's.
#include "view/common/lists/RowPager.h"

namespace {

[[maybe_unused]] constexpr HeldRowPager::Look activities{.pager = {.rowStep = 40, .nav = {100, 200}}, .perPage = 4};
[[maybe_unused]] constexpr ServedRowPager::Look members{
    .pager = activities.pager, .stale = StaleReply::DropUnlessNoPages, .newCount = NewPageCount::KeepPages};
[[maybe_unused]] constexpr RowPager::Look armies = members.pager;

}  // namespace
