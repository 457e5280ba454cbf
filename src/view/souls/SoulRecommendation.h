#pragma once

#include <string>

#include "view/common/tips/TipsPanel.h"

namespace gc {
struct GC_SECTERY_HUNT_TIPS;
}

/// The tooltip of the souls that the server recommends for a secretary, as the soul screen of each tree words it.
namespace SoulRecommendation {

std::string markup(const gc::GC_SECTERY_HUNT_TIPS& recommendation);
TipsOptions options();

}  // namespace SoulRecommendation
