/*
 * Sends gem data for the screens over the bus unstored, and writes the stone amount to the
 * player's record.
 */
#include "handler/DiamondHandler.h"

#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "shell/events/GemEvents.h"

void DiamondHandler::GC_WASH_DIAMOND_PANNEL_CONTENT(const gc::GC_WASH_DIAMOND_PANNEL_CONTENT& message) {
    NResponder::dispatch(ApplicationCMD::GEM_TO_RESET, message);
}

void DiamondHandler::GC_DIAMOND_PACKAGE_PANNEL(const gc::GC_DIAMOND_PACKAGE_PANNEL& message) {
    NResponder::dispatch(ApplicationCMD::INLAID_GEMS, message);
}

void DiamondHandler::GC_DIAMOND_SHOP(const gc::GC_DIAMOND_SHOP& message) {
    NResponder::dispatch(ApplicationCMD::GEM_OFFERS, message);
}

// Sets the amount rather than adding to it: 5 after 3 leaves 5. Without a player record the
// message has no effect.
void DiamondHandler::GC_STONE_UPDATE(const gc::GC_STONE_UPDATE& message) {
    // The screens that show the stones follow the player's record.
    if (const Ref<HumanInfoData> player = PlayerDataLocator::edit(ModelWriter())->humanInfo)
        player->stone.set(message.stones);
}
