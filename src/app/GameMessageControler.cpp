#include "app/GameMessageControler.h"

#include "net/MessageManager.h"

namespace {

template <class Decoder, class Handler>
void bindFamily(MessageManager* connection) {
    connection->registerMessageReciever(make<typename Decoder::template Bound<Handler>>());
}

}  // namespace

// One row a family: `bindFamily<ChatGCMessage, ChatHandler>(connection);`. Of the two tutorial families only one is
// bound: GUIDE on "ipad" and "web", GUIDENEW elsewhere.
void GameMessageControler::init() { [[maybe_unused]] MessageManager* connection = MessageManager::getInstance(); }
