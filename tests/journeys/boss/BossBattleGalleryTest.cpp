/*
 * Takes the boss window through waiting, fight, cool-down and reward in one session, once per tree
 * and language, and makes a picture of each state. The steps build on each other: each message is
 * pushed into the state the last step left, so their order matters.
 */
#include "components/Button.h"
#include "net/message/s2c/BosswarGCMessage.h"
#include "support/game/Player.h"
#include "view/boss/BossBattlePanel.h"
#include "view/common/links/LinkManager.h"

namespace {

using testing::IsEmpty;

class BossBattleGallery : public testing::TestWithParam<TreeAndLanguage> {
protected:
    // A clipped text is recorded with EXPECT, so the later pictures are still taken.
    void shot(const std::string& name) {
        galleryShot(player.shotName("bossbattle-" + name));
        EXPECT_THAT(player.clippedTexts(), IsEmpty());
    }

    Player player = std::apply(enterGame, GetParam());
};
INSTANTIATE_TEST_SUITE_P(, BossBattleGallery, bothTreesAndLanguages);

TEST_P(BossBattleGallery, WaitFightAndReward) {
    LinkManager::link("43-3");
    player.wait(3s);
    shot("waiting");

    // With the three seconds above this makes 61 s, past the one-minute countdown, so the blood
    // message lands in the fight.
    player.wait(58s);
    player.receive(gc::GC_BOSS_BLOOD{{52000}});
    player.wait(200ms);
    shot("fight");  // the trailing layer still drains

    player.receive(gc::GC_OPEN_BOSSWAR_DLG{.status = 2,
                                           .timeLeft = 900000,
                                           .bossName = player.server().text("Tycoon Grumble", "大亨格兰"),
                                           .bossPhotoId = 3,
                                           .bossLevel = 40,
                                           .bossHp = 12000,
                                           .bossMaxHp = 60000,
                                           .participants = 4,
                                           .encourageRate = 30,
                                           .canEncourage = 1,
                                           .canRevive = 1,
                                           .reviveCdTime = 20000});
    // Only two of the twenty seconds of cool-down pass, so it is still running in the picture.
    player.wait(2s);
    shot("coolDown");

    player.tap(player.all<BossBattlePanelBase>().at(0)->closeBtn.get());
    player.receive(gc::GC_IS_DRAW_REWARD{1});
    player.wait(2s);
    shot("reward");
}

}  // namespace
