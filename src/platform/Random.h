#pragma once

#include "platform/Numbers.h"

/// Chance for looks and play, never for secrets.
namespace Random {

void seed(u32 value);
/// From 0 up to, but not including, 1.
double real();
/// From 0 up to, but not including, the limit.
inline int below(int limit) { return int(real() * limit); }

}  // namespace Random
