/*
 * Draws from one shared generator, divided by 2^32 so that even the largest number stays below 1.
 */
#include "platform/Random.h"

#include <random>

namespace {

std::mt19937& engine() {
    static std::mt19937 instance{std::random_device()()};
    return instance;
}

}  // namespace

void Random::seed(u32 value) { engine().seed(value); }
double Random::real() { return double(engine()()) / (double(std::mt19937::max()) + 1); }
