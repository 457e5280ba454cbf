// in app
// does not build: no member named 'by' in 'Opening'
// A feature's door that tells its ways apart by who asks, where a caller says what it wants by a way of the screen's
// named door.
#include "view/contracts/Opening.h"

namespace {

[[maybe_unused]] bool askedByALink(const Opening& opening) { return opening.by == 2; }

}  // namespace
