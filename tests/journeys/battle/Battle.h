/*
 * Drives a battle from the player's side: a report is built, pushed to the player, and the game's
 * time is stepped until the battle face and then the result window show. The waits are bounded
 * loops that record a failed expectation instead of hanging. Suites derive from the struct here,
 * whose constructor enters the game, so a test's body starts with a player already inside.
 */
#pragma once

#include "components/Button.h"
#include "model/GuideModelLocator.h"
#include "model/ModelWriter.h"
#include "platform/Clock.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/BattleType.h"
#include "standin/scripts/BattleReports.h"
#include "support/ScreenProbe.h"
#include "support/game/Player.h"
#include "view/battle/BattleLoadingUI.h"
#include "view/battle/BattleResultPanel.h"
#include "view/common/battle/BattleFace.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/tutorial/GuideManager.h"

/// A player in the game world who is sent battle reports.
struct Fighter {
    explicit Fighter(const std::string& platform, Language language = Language::English)
        : player(enterGame(platform, language)) {}

    bool phone() const { return GameConfig::isPhone(); }
    bool chinese() const { return player.server().language() == Language::Chinese; }
    static FaceType face() { return FaceManager::getInstance()->currentShowFaceType(); }
    // The flag lives in a different singleton on each tree; tests ask here and need no branch of
    // their own.
    static bool battlePromptFlag() {
        return GameConfig::isPhone() ? GuideManager::getInstance()->hasBattlePrompt
                                     : GuideModelLocator::getInstance()->hasBattlePrompt();
    }
    /// The server's advice after the next stage battle.
    static void raiseBattlePrompt() {
        if (GameConfig::isPhone())
            GuideManager::getInstance()->hasBattlePrompt = true;
        else
            GuideModelLocator::edit(ModelWriter())->adviseAfterNextBattle();
    }

    // A back face of 0 names none, and closing the result then returns by the battle type.
    gc::GC_PLAY_BATTLE_REPORT report(int battleType, bool win = true, int backFaceType = 0) const {
        return BattleReports::singleReport({.win = win, .chinese = chinese(), .battleType = battleType}, backFaceType);
    }
    /// Pushes it, and waits for the battle face; the moment it arrived.
    std::int64_t fight(const gc::GC_PLAY_BATTLE_REPORT& message) {
        player.receive(message);
        return waitForFace();
    }
    std::int64_t waitForFace() {
        // At most 200 steps of 10 ms, two seconds. The fine step keeps the returned moment close
        // to the face's arrival, from which timetables are counted.
        for (int step = 0; step < 200 && face() != FaceType::FACE_BATTLE; ++step) player.wait(10ms);
        EXPECT_EQ(face(), FaceType::FACE_BATTLE);
        return Clock::now();
    }
    /// Until the result window shows.
    BattleResultPanelBase* waitForResult() {
        // At most 600 steps of 100 ms, one minute; on a timeout the expectation fails and null is
        // returned.
        for (int step = 0; step < 600 && !result(); ++step) player.wait(100ms);
        EXPECT_TRUE(result());
        return result();
    }
    BattleResultPanelBase* result() const {
        // The last window found counts if there are several.
        const auto shown = player.all<BattleResultPanelBase>();
        return shown.empty() ? nullptr : shown.back();
    }
    BattleFaceBase* battleFace() const { return ScreenProbe::face<BattleFaceBase>(FaceType::FACE_BATTLE).get(); }
    void waitUntil(std::int64_t moment) {
        // A moment already past gives a wait of 0, not a negative one.
        player.wait(std::chrono::milliseconds(std::max<std::int64_t>(0, moment - Clock::now())));
    }

    Player player;
};

/// The report with keys of its result set to JSON values, `{{"9", "0"}, {"17", "\"Passed\""}}`.
gc::GC_PLAY_BATTLE_REPORT withResult(gc::GC_PLAY_BATTLE_REPORT message,
                                     const std::vector<std::pair<std::string, std::string>>& values);
