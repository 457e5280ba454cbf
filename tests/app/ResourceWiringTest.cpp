/*
 * Plays a ten-frame effect under the launched application's info node and checks that it still has
 * an image after 500 ms and has left its parent after a second.
 */
#include "resource/Effect.h"
#include "standin/StandInServer.h"
#include "support/Rig.h"
#include "support/game/Launch.h"

TEST(ResourceWiring, TheFrameTickPlaysEffects) {
    StandInServer server;
    const auto app = launchWithoutLogin(server, "android");
    Driver().waitFrames(2);
    const auto frames = make<FrameList>();
    frames->frames.resize(10, {make<Image>(1, 1)});
    const auto effect = make<Effect>(app->info);
    effect->setSource(frames);
    effect->show();
    Driver().wait(500ms);
    EXPECT_TRUE(effect->image());
    Driver().wait(500ms);
    EXPECT_FALSE(effect->parent());
}
