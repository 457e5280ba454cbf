/*
 * Supplies the maker of the boss prize button, which asks GameConfig for the tree each time it is
 * called.
 */
#include "app/BossBattleWiring.h"

#include "shell/GameConfig.h"
#include "view/bossbattle/BossBattlePresent.h"

namespace {

Ref<IPrizeButton> makePresent() {
    if (GameConfig::isPhone()) return make<BossBattlePresent>();
    return make<WebBossBattlePresent>();
}

}  // namespace

void connectBossBattle() { IPrizeButton::makers[Prize::Boss] = {forever, &makePresent}; }
