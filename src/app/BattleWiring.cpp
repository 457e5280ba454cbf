#include "app/BattleWiring.h"

#include "utils/DisplayUtils.h"
#include "view/battle/BattleLoadingUI.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/contracts/BattleScreens.h"

namespace {

void showBattleLoading() {
    BattleLoadingUI* loading = BattleLoadingUI::getInstance();
    DisplayUtils::addChild(loading, PromptInfo::holder.lock());
    loading->afterShow();
}

}  // namespace

void connectSingleBattle() { BattleScreens::showBattleLoading = {forever, &showBattleLoading}; }
