#include "app/Options.h"
#include "app/Wiring.h"
#include "resource/Effect.h"
#include "support/Rig.h"

TEST(ResourceWiring, TheFrameTickPlaysEffects) {
    const auto app = launchGame({});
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
