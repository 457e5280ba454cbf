/*
 * Takes screenshots of the camp war screen in both trees and languages: just opened, with fight
 * records listed, with the personal reports chosen, and with long leader names sent in by a
 * message. A single test drives one player through these states in order, so each shot builds on
 * the taps and waits before it. Every shot also checks that the screen clips no text.
 */
#include "components/Button.h"
#include "components/CheckBox.h"
#include "net/message/s2c/CampwarGCMessage.h"
#include "shell/GameConfig.h"
#include "shell/Long.h"
#include "shell/Tree.h"
#include "support/game/Player.h"
#include "view/camp/CampBattleFace.h"
#include "view/camp/CampBattleView.h"
#include "view/camp/WebCampBattlePanel.h"
#include "view/common/links/LinkManager.h"

namespace {

using testing::IsEmpty;

class CampBattleGallery : public testing::TestWithParam<TreeAndLanguage> {
protected:
    void shot(const std::string& name) {
        galleryShot(player.shotName("campbattle-" + name));
        EXPECT_THAT(player.clippedTexts(), IsEmpty());
    }

    // The tree and language pair is spread over enterGame's arguments, so the player is already in
    // the game when the test body starts.
    Player player = std::apply(enterGame, GetParam());
};
INSTANTIATE_TEST_SUITE_P(, CampBattleGallery, bothTreesAndLanguages);

TEST_P(CampBattleGallery, StandingRecordsAndMembers) {
    LinkManager::link("43-6");
    player.wait(2s);
    shot("open");

    // A war under way: the records of the stand-in's next rounds, which the player joins automatically.
    CampBattleView& view = GameConfig::isPhone() ? *player.all<CampBattleFace>().at(0)->view()
                                                 : *player.all<WebCampBattlePanel>().at(0)->view();
    player.tap(view.battleAutomatic.get());
    player.wait(30s);
    shot("records");

    player.tap(view.personalReports.get());
    player.wait(500ms);
    shot("personal");

    // Out of the fights, leaders of twenty characters with streaks of three digits.
    player.tap(view.battleStop.get());
    player.wait(1s);
    player.receive(gc::GC_CAMPWAR_CONWIN_USER_LIST{{{Long(0, 0x5001), "Alexandria Whitfield", 128},
                                                    {Long(0, 0x5002), "Maximilian Oberhaus", 117},
                                                    {Long(0, 0x5003), "Wolfgang Hammerstein", 102}}});
    player.wait(500ms);
    shot("leaders-long");
}

}  // namespace
