// in view/bag
// does not build: 'this' argument to member function 'takeBeforeFightTalk' has type 'const TalkModelLocator'
// A call that takes changes the model, so it is no const call: the fights' screens take through their handle.
#include "model/TalkModelLocator.h"

namespace {

[[maybe_unused]] std::size_t lines() { return TalkModelLocator::getInstance()->takeBeforeFightTalk().size(); }

}  // namespace
