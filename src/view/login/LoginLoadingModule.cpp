#include "view/login/LoginLoadingModule.h"

#include "shell/GameConfig.h"
#include "shell/StageManager.h"

namespace {

// The band lies below the middle of the screen, where the busy mask turns its wheel.
constexpr double phoneBandY = 630, tabletBandY = 440;
constexpr double wordDrop = 32, textDrop = 140;
constexpr Size textBox{446, 38};
constexpr Color progressColor = 0xFF9933;

}  // namespace

LoginLoadingModule::LoginLoadingModule() : LoginLoadingModuleBase(LoginLook::phone, 24, phoneBandY) {
    GameConfig::resetRect(this);
}

IpadLoginLoadingModule::IpadLoginLoadingModule() : LoginLoadingModuleBase(LoginLook::tablet, 20, tabletBandY) {}

LoginLoadingModuleBase::LoginLoadingModuleBase(const LoginLook& look, int textSize, double bandY)
    : LoginPage(look), textSize_(textSize), bandY_(bandY) {}

void LoginLoadingModuleBase::build() {
    const int textSize = textSize_;
    const double bandY = bandY_;
    addTitle();
    // The band runs across the screen, also where that is wider than the canvas.
    const auto band = addPicture("loginLoadingBg", bandY);
    const LoginFit fit = LoginPage::fit();
    const double perUnit = fit.scale * GameConfig::layoutScale();  // stage pixels
    band->setSize(StageManager::stageWidth() / perUnit, band->height());
    band->setX(-fit.origin.x / perUnit);
    addPicture("loadingWord", bandY + wordDrop);
    // Logging in…
    addText(10344, {middle() - textBox.width / 2, bandY + textDrop, textBox.width, textBox.height}, textSize,
            progressColor);
}
