#include "components/MainSceneButtonWithNum.h"

#include "shell/GameConfig.h"

MainSceneButtonWithNum::MainSceneButtonWithNum(std::string_view label, Click click, const ButtonOptions& options)
    : MainSceneUpButtonWithEffect(label, std::move(click), options) {}

void MainSceneButtonWithNum::build() {
    MainSceneUpButtonWithEffect::build();
    buttonWithPopNum = add(make<ButtonWithPopNum>());
    resetPopPostion(GameConfig::isPhone() ? 68 : 50, 8);
}
