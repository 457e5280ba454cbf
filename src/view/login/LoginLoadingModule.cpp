#include "view/login/LoginLoadingModule.h"

#include "shell/GameConfig.h"

namespace {

constexpr double bandY = 420, wordY = 452, textY = 556;
constexpr Size textBox{446, 38};
constexpr Color progressColor = 0xFF9933;

}  // namespace

LoginLoadingModule::LoginLoadingModule() : LoginLoadingModuleBase(LoginLook::phone, 24, {}) {
    GameConfig::resetRect(this);
}

IpadLoginLoadingModule::IpadLoginLoadingModule() : LoginLoadingModuleBase(LoginLook::tablet, 20, Size{1024, 209}) {}

LoginLoadingModuleBase::LoginLoadingModuleBase(const LoginLook& look, int textSize, std::optional<Size> bandSize)
    : LoginPage(look) {
    addTitle();
    const auto band = addPicture("loginLoadingBg", bandY);
    if (bandSize) band->setSize(bandSize->width, bandSize->height);
    band->setX(middle() - band->width() / 2);
    addPicture("loadingWord", wordY);
    // Logging in…
    addText(10344, {middle() - textBox.width / 2, textY, textBox.width, textBox.height}, textSize, progressColor);
}
