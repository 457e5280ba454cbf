/*
 * Gathers the decoders of the message families into one type list, so that a check can walk them,
 * or the messages behind them, without naming a family itself. The walk is unrolled at compile
 * time from the template arguments, and nothing is registered at run time. A new family therefore
 * needs two edits here, its include and its entry in `AllDecoders`. An entry without its include
 * does not compile, but an include without its entry does, and the family is then silently
 * skipped. The order of the entries is the order of the visits.
 */
#pragma once

#include "net/message/s2c/ActivityGCMessage.h"
#include "net/message/s2c/AddressbookGCMessage.h"
#include "net/message/s2c/AllactivityGCMessage.h"
#include "net/message/s2c/AllcomeGCMessage.h"
#include "net/message/s2c/AnnouncementGCMessage.h"
#include "net/message/s2c/ArenaGCMessage.h"
#include "net/message/s2c/ArrayGCMessage.h"
#include "net/message/s2c/BattleGCMessage.h"
#include "net/message/s2c/BosswarGCMessage.h"
#include "net/message/s2c/CampwarGCMessage.h"
#include "net/message/s2c/CeowarGCMessage.h"
#include "net/message/s2c/ChatGCMessage.h"
#include "net/message/s2c/ChipGCMessage.h"
#include "net/message/s2c/CleanmissionGCMessage.h"
#include "net/message/s2c/CommerceGCMessage.h"
#include "net/message/s2c/CommerceactivityGCMessage.h"
#include "net/message/s2c/CommercemeetingGCMessage.h"
#include "net/message/s2c/CommercequestGCMessage.h"
#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/CompanyGCMessage.h"
#include "net/message/s2c/DiamondGCMessage.h"
#include "net/message/s2c/DistrictGCMessage.h"
#include "net/message/s2c/EmployeeGCMessage.h"
#include "net/message/s2c/EscortGCMessage.h"
#include "net/message/s2c/FeedcatGCMessage.h"
#include "net/message/s2c/FirstrechargeGCMessage.h"
#include "net/message/s2c/FlowersGCMessage.h"
#include "net/message/s2c/FortuneGCMessage.h"
#include "net/message/s2c/GoodfortuneGCMessage.h"
#include "net/message/s2c/GuideGCMessage.h"
#include "net/message/s2c/GuidenewGCMessage.h"
#include "net/message/s2c/HeritageGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "net/message/s2c/HuntGCMessage.h"
#include "net/message/s2c/ItemGCMessage.h"
#include "net/message/s2c/JewelryallanceGCMessage.h"
#include "net/message/s2c/MissionGCMessage.h"
#include "net/message/s2c/MonthcardGCMessage.h"
#include "net/message/s2c/MultimissionGCMessage.h"
#include "net/message/s2c/MycarGCMessage.h"
#include "net/message/s2c/MysteryshopGCMessage.h"
#include "net/message/s2c/NewguycostGCMessage.h"
#include "net/message/s2c/OtherplatformGCMessage.h"
#include "net/message/s2c/PlayerGCMessage.h"
#include "net/message/s2c/PrizeGCMessage.h"
#include "net/message/s2c/QuestGCMessage.h"
#include "net/message/s2c/RelationGCMessage.h"
#include "net/message/s2c/RewardGCMessage.h"
#include "net/message/s2c/RushportGCMessage.h"
#include "net/message/s2c/SceneGCMessage.h"
#include "net/message/s2c/SecretaryGCMessage.h"
#include "net/message/s2c/SettingsGCMessage.h"
#include "net/message/s2c/ShopGCMessage.h"
#include "net/message/s2c/SigninGCMessage.h"
#include "net/message/s2c/SiliconvalleyroadGCMessage.h"
#include "net/message/s2c/SilveroreGCMessage.h"
#include "net/message/s2c/SkyscraperGCMessage.h"
#include "net/message/s2c/SortGCMessage.h"
#include "net/message/s2c/StoryGCMessage.h"
#include "net/message/s2c/TrainingGCMessage.h"
#include "net/message/s2c/TvtwarGCMessage.h"

// A type list that is never instantiated for its own sake: both walks are static and expand the
// pack with a comma fold, which runs from left to right and drops what `visit` returns.
// `DecoderList<ChatGCMessage, ChipGCMessage>::forEachDecoder(visit)` becomes
// `visit(ChatGCMessage{}), visit(ChipGCMessage{})`; an empty list calls nothing. The arguments
// differ in type, so `visit` has to be generic, such as a lambda taking `auto`, and a non-const
// lvalue reference cannot bind to the temporary decoders. `visit` itself is taken by value, so
// results should be gathered through reference captures, not in its own members.
template <class... Decoders>
struct DecoderList {
    /// Calls `visit(decoder)` with a value of each decoder.
    template <class Visit>
    static void forEachDecoder(Visit visit) {
        (visit(Decoders{}), ...);
    }
    /// Calls `visit(message)` with a default value of each message of each decoder.
    template <class Visit>
    static void forEachMessage(Visit visit) {
        (Decoders::forEachMessage(visit), ...);
    }
};

/// Every decoder, for the checks that must miss none. This header is slow to compile: include a family's own header
/// where that will do.
using AllDecoders =
    DecoderList<ActivityGCMessage, AddressbookGCMessage, AllactivityGCMessage, AllcomeGCMessage, AnnouncementGCMessage,
                ArenaGCMessage, ArrayGCMessage, BattleGCMessage, BosswarGCMessage, CampwarGCMessage, CeowarGCMessage,
                ChatGCMessage, ChipGCMessage, CleanmissionGCMessage, CommerceGCMessage, CommerceactivityGCMessage,
                CommercemeetingGCMessage, CommercequestGCMessage, CommonGCMessage, CompanyGCMessage, DiamondGCMessage,
                DistrictGCMessage, EmployeeGCMessage, EscortGCMessage, FeedcatGCMessage, FirstrechargeGCMessage,
                FlowersGCMessage, FortuneGCMessage, GoodfortuneGCMessage, GuideGCMessage, GuidenewGCMessage,
                HeritageGCMessage, HumanGCMessage, HuntGCMessage, ItemGCMessage, JewelryallanceGCMessage,
                MissionGCMessage, MonthcardGCMessage, MultimissionGCMessage, MycarGCMessage, MysteryshopGCMessage,
                NewguycostGCMessage, OtherplatformGCMessage, PlayerGCMessage, PrizeGCMessage, QuestGCMessage,
                RelationGCMessage, RewardGCMessage, RushportGCMessage, SceneGCMessage, SecretaryGCMessage,
                SettingsGCMessage, ShopGCMessage, SigninGCMessage, SiliconvalleyroadGCMessage, SilveroreGCMessage,
                SkyscraperGCMessage, SortGCMessage, StoryGCMessage, TrainingGCMessage, TvtwarGCMessage>;
