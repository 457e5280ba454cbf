/*
 * Turns four bus events into commands, two of which drive battle playback through the shared
 * playback reference. A battle report is parsed first, and loading or an automatic follow-up
 * starts only if parsing succeeded. init must run before the events are sent.
 */
#include "app/CommandCtroler.h"

#include "shell/GameSceneManager.h"
#include "shell/events/BattleEvents.h"
#include "shell/events/BattleStart.h"
#include "shell/events/LoginEvents.h"

namespace CommandCtroler {
namespace {

using Kind = IBattlePlayback::Kind;

// A missing playback gives false just as a dropped report does, so callers stop in both cases.
// Only an endNow of exactly 1 counts as true; 0 or 2 gives false.
bool parse(Kind kind, const BattleStart& start) {
    return playback && playback->parseReport(kind, start.report, start.backFaceType, start.endNow == 1);
}

/// The scenes that hear the event do the work.
struct LoginSuccessCommand {
    void execute() {}
};

struct BattleCommand {
    void execute(const BattleStart& start) {
        if (!parse(Kind::Single, start)) return;
        // Asked after parsing, since the answer describes the battle just parsed. Camp and Boss
        // skip startLoading.
        switch (playback->automatic()) {
            case IBattlePlayback::Automatic::Camp: return playback->joinNextCampBattle();
            case IBattlePlayback::Automatic::Boss: return playback->reopenBossBattle();
            case IBattlePlayback::Automatic::No: return playback->startLoading(Kind::Single);
        }
    }
};

struct LoginProgressCommand {
    void execute() {
        constexpr auto scene = GameSceneType::GAMEWORLD_LOADING_SCENE;
        if (GameSceneManager::isRegistered(scene)) GameSceneManager::setCurrentScence(scene);
        hideLoginProgress();
    }
};

struct GroupBattleCommand {
    void execute(const BattleStart& start) {
        if (parse(Kind::Group, start)) playback->startLoading(Kind::Group);
    }
};

}  // namespace

void init() {
    static bool bound = false;
    // The flag is set before binding starts, so even a call made during binding returns here.
    if (std::exchange(bound, true)) return;
    NResponder::addCommand<LoginSuccessCommand>(ApplicationCMD::LOGIN_SUCCESS);
    NResponder::addCommand<BattleCommand>(ApplicationCMD::BATTLE_START);
    NResponder::addCommand<LoginProgressCommand>(ApplicationCMD::WEB_LOGIN_PROGRESS);
    NResponder::addCommand<GroupBattleCommand>(ApplicationCMD::GROUP_BATTLE_START);
}

}  // namespace CommandCtroler
