#include "view/login/LoginLoadingModule.h"

#include "shell/GameConfig.h"

namespace {

// The band lies below the middle of the screen, where the busy mask turns its wheel.
constexpr double phoneBandY = 630, tabletBandY = 440;
constexpr double wordDrop = 32, textDrop = 140;
constexpr Size textBox{446, 38};
constexpr Color progressColor = 0xFF9933;

}  // namespace

LoginLoadingModule::LoginLoadingModule() : LoginLoadingModuleBase(LoginLook::phone, 24, {}) {
    GameConfig::resetRect(this);
}

IpadLoginLoadingModule::IpadLoginLoadingModule() : LoginLoadingModuleBase(LoginLook::tablet, 20, Size{1024, 209}) {}

LoginLoadingModuleBase::LoginLoadingModuleBase(const LoginLook& look, int textSize, std::optional<Size> bandSize)
    : LoginPage(look) {
    const double bandY = GameConfig::isPhone() ? phoneBandY : tabletBandY;
    addTitle();
    const auto band = addPicture("loginLoadingBg", bandY);
    if (bandSize) band->setSize(bandSize->width, bandSize->height);
    band->setX(middle() - band->width() / 2);
    addPicture("loadingWord", bandY + wordDrop);
    // Logging in…
    addText(10344, {middle() - textBox.width / 2, bandY + textDrop, textBox.width, textBox.height}, textSize,
            progressColor);
}
