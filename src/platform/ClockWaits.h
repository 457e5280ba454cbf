#pragma once

#include <vector>

class Object;

namespace Clock {

/// The owners of the calls that wait, one for each call whose owner lives: what goes on running, for a census of it.
std::vector<const Object*> waitingOwners();

}  // namespace Clock
