/*
 * Puts a count badge on top of what the base button builds, at an x chosen for the phone or the
 * tablet tree.
 */
#include "components/MainSceneButtonWithNum.h"

#include "components/Pick.h"
#include "shell/GameConfig.h"

namespace {

struct Look {
    int badgeX;
};
constexpr Look phoneLook{.badgeX = 68}, tabletLook{.badgeX = 50};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

MainSceneButtonWithNum::MainSceneButtonWithNum(std::string_view label, Click click, const ButtonOptions& options)
    : MainSceneUpButtonWithEffect(label, std::move(click), options) {}

void MainSceneButtonWithNum::build() {
    MainSceneUpButtonWithEffect::build();
    // Made before the placing below, which goes through this pointer.
    buttonWithPopNum = add(make<ButtonWithPopNum>());
    resetPopPostion(look().badgeX, 8);
}
