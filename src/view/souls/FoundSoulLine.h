#pragma once

namespace gc {
struct GC_CLICK_HUNTER;
}

/// The line that tells what a hunter found, beside that hunter, whether or not a hunting screen was ever made.
namespace FoundSoulLine {

void show(const gc::GC_CLICK_HUNTER& found);

}  // namespace FoundSoulLine
