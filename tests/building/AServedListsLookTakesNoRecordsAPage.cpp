// in view/chamber
// does not build: field designator 'perPage' does not refer to any field in type 'const ServedRowPager::Look'
// A list that the server pages counts no records a page of its own: only a list held whole has them, in its own look.
#include "view/common/lists/RowPager.h"

namespace {

[[maybe_unused]] constexpr ServedRowPager::Look members{
    .pager = {.rowStep = 40, .nav = {100, 200}}, .stale = StaleReply::Show, .perPage = 4};

}  // namespace
