#include "app/Feature.h"
#include "net/message/c2s/SkyscraperCGMessage.h"
#include "shell/constants/BattleType.h"

// Where the tower's battles return; its screens come with their feature.

namespace {

/// The tower's battles only ask their server, and stay on the battle face until it answers.
constexpr BattleReturns::Row returns[] = {
    {BattleType::BATTLE_SKYSCRAPER, [] { SkyscraperCGMessage::CG_SKYSCRAPER_PANNEL(); }},
};

const Feature tower{"tower", {.battleReturns = returns}};

}  // namespace
