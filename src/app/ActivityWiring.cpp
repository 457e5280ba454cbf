#include "app/Feature.h"
#include "net/message/c2s/ActivityCGMessage.h"
#include "net/message/c2s/CommerceactivityCGMessage.h"

// The link codes of the activities; their screens come with their feature.

namespace {

constexpr LinkManager::Row links[] = {
    {30,
     [](const LinkManager::Arguments& arguments) {
         CommerceactivityCGMessage::CG_CLICK_COMMERCE_ACITVITY(LinkManager::number(arguments, 0));
     }},
    {43,
     [](const LinkManager::Arguments& arguments) {
         ActivityCGMessage::CG_CLICK_ACITVITY(LinkManager::number(arguments, 0));
     }},
};

const Feature activity{"activity", {.links = links}};

}  // namespace
