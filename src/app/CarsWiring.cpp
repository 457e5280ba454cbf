#include "app/Feature.h"
#include "net/message/c2s/MycarCGMessage.h"

// The cars' link code; their screens come with their feature.

namespace {

constexpr LinkManager::Row links[] = {{53, [](const LinkManager::Arguments&) { MycarCGMessage::CG_CAR_INFO(); }}};

const Feature cars{"cars", {.links = links}};

}  // namespace
