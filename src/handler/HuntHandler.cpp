/*
 * Writes the soul hunt into ShangHunModelLocator and passes on what is only shown. A full update
 * also opens the hunting screen, while smaller changes go to the model alone. Offers travel as a
 * command, and tips answer the request that is waiting under their message type.
 */
#include "handler/HuntHandler.h"

#include "model/ModelWriter.h"
#include "model/ShangHunModelLocator.h"
#include "net/MessageType.h"
#include "shell/events/SoulsEvents.h"
#include "view/common/links/Doors.h"
#include "view/common/tips/AskedTips.h"
#include "view/contracts/IShanghunPanel.h"
#include "view/souls/FoundSoulLine.h"
#include "view/souls/SoulRecommendation.h"

namespace {

ShangHunModelLocator& souls() { return *ShangHunModelLocator::edit(ModelWriter()); }

}  // namespace

void HuntHandler::GC_HUNT_UPDATE(const gc::GC_HUNT_UPDATE& message) {
    // The model is filled before the door is opened, since the screen draws from it.
    souls().setLieMingInfo(message.freeNum, message.hunters, message.vip, message.souls);
    // A hunting screen that shows redraws from the model; one that opens draws from it as it comes up.
    HuntDoor::open(HuntDoor::Way::Answered);
}

void HuntHandler::GC_CLICK_HUNTER(const gc::GC_CLICK_HUNTER& message) { FoundSoulLine::show(message); }

// This message and the next two have no effect: the hunt's state changes through the updates and
// the added souls.
void HuntHandler::GC_SELL_HUNT_ITEM(const gc::GC_SELL_HUNT_ITEM&) {}

void HuntHandler::GC_PICKUP_HUNT_ITEM(const gc::GC_PICKUP_HUNT_ITEM&) {}

void HuntHandler::GC_PET_ML_INFO(const gc::GC_PET_ML_INFO&) {}

// Sets a single soul and opens no screen.
void HuntHandler::GC_HUNT_ITEM_ADD(const gc::GC_HUNT_ITEM_ADD& message) { souls().setHuntOneItem(message.soul); }

void HuntHandler::GC_HUNTER_UPDATE(const gc::GC_HUNTER_UPDATE& message) {
    // Refreshes the free hunts, the hunters and the VIP value without handing over a list of
    // souls.
    souls().setHunterInfo(message.freeNum, message.hunters, message.vip);
}

void HuntHandler::GC_ONE_KEY_HUNT_ISOPEN(const gc::GC_ONE_KEY_HUNT_ISOPEN& message) {
    NResponder::dispatch(ApplicationCMD::ONE_KEY_HUNT_OFFERED, message);
}

void HuntHandler::GC_SECTERY_HUNT_TIPS(const gc::GC_SECTERY_HUNT_TIPS& message) {
    // The message type is the key that joins this text to the tip that was asked for.
    AskedTips::answer(MessageType::GC_SECTERY_HUNT_TIPS, SoulRecommendation::markup(message),
                      SoulRecommendation::options());
}

void HuntHandler::GC_ONE_KEY_LICKUP_PURPLE(const gc::GC_ONE_KEY_LICKUP_PURPLE& message) {
    souls().setHebingState(message.ticked);
}
