/*
 * Connects incoming server messages to the code that handles them. For each message family, init
 * builds a receiver that joins the family's decoder to its handler class and registers it with the
 * shared MessageManager. The tutorial family depends on the device; the rest are bound alike
 * everywhere.
 */
#include "app/GameMessageControler.h"

#include "handler/AnnouncementHandler.h"
#include "handler/BattleHandler.h"
#include "handler/ChatHandler.h"
#include "handler/CommerceHandler.h"
#include "handler/CommonHandler.h"
#include "handler/CompanyHandler.h"
#include "handler/DiamondHandler.h"
#include "handler/EmployeeHandler.h"
#include "handler/GuideHandler.h"
#include "handler/GuidenewHandler.h"
#include "handler/HeritageHandler.h"
#include "handler/HumanHandler.h"
#include "handler/ItemHandler.h"
#include "handler/JewelryallanceHandler.h"
#include "handler/MissionHandler.h"
#include "handler/OtherplatformHandler.h"
#include "handler/PlayerHandler.h"
#include "handler/QuestHandler.h"
#include "handler/SecretaryHandler.h"
#include "handler/SettingsHandler.h"
#include "handler/StoryHandler.h"
#include "handler/TrainingHandler.h"
#include "net/MessageManager.h"
#include "shell/GameConfig.h"

namespace {

// Bound is a template nested in the decoder, so the handler is fixed at compile time and one that
// does not fit its decoder fails to build. The template keyword is needed because Decoder is
// itself a parameter.
template <class Decoder, class Handler>
void bindFamily(MessageManager* connection) {
    connection->registerMessageReciever(make<typename Decoder::template Bound<Handler>>());
}

}  // namespace

void GameMessageControler::init() {
    MessageManager* connection = MessageManager::getInstance();
    // Phones run a different tutorial from the other devices, with its own messages, so one call
    // binds just one of the two guide families.
    if (GameConfig::isPhone()) {
        bindFamily<GuidenewGCMessage, GuidenewHandler>(connection);
    } else {
        bindFamily<GuideGCMessage, GuideHandler>(connection);
    }

    // No device check applies from here on. A new family needs its handler's header above and one
    // more line here.
    bindFamily<AnnouncementGCMessage, AnnouncementHandler>(connection);
    bindFamily<BattleGCMessage, BattleHandler>(connection);
    bindFamily<ChatGCMessage, ChatHandler>(connection);
    bindFamily<CommerceGCMessage, CommerceHandler>(connection);
    bindFamily<CommonGCMessage, CommonHandler>(connection);
    bindFamily<CompanyGCMessage, CompanyHandler>(connection);
    bindFamily<EmployeeGCMessage, EmployeeHandler>(connection);
    bindFamily<HeritageGCMessage, HeritageHandler>(connection);
    bindFamily<DiamondGCMessage, DiamondHandler>(connection);
    bindFamily<HumanGCMessage, HumanHandler>(connection);
    bindFamily<ItemGCMessage, ItemHandler>(connection);
    bindFamily<JewelryallanceGCMessage, JewelryallanceHandler>(connection);
    bindFamily<MissionGCMessage, MissionHandler>(connection);
    bindFamily<OtherplatformGCMessage, OtherplatformHandler>(connection);
    bindFamily<PlayerGCMessage, PlayerHandler>(connection);
    bindFamily<QuestGCMessage, QuestHandler>(connection);
    bindFamily<SecretaryGCMessage, SecretaryHandler>(connection);
    bindFamily<SettingsGCMessage, SettingsHandler>(connection);
    bindFamily<StoryGCMessage, StoryHandler>(connection);
    bindFamily<TrainingGCMessage, TrainingHandler>(connection);
}
