#include "app/BattleWiring.h"

#include "utils/DisplayUtils.h"
#include "view/battle/BattleLoadingUI.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/contracts/BattleScreens.h"
#include "view/groupbattle/WebGroupBattleLoadingUI.h"

namespace {

/// Both overlays go into the layer of the prompts, over every screen.
template <class Loading>
void showLoading() {
    Loading* loading = Loading::getInstance();
    DisplayUtils::addChild(loading, PromptInfo::holder.lock());
    loading->afterShow();
}

}  // namespace

void connectSingleBattle() { BattleScreens::showBattleLoading = {forever, &showLoading<BattleLoadingUI>}; }

void connectGroupBattle() { BattleScreens::showGroupBattleLoading = {forever, &showLoading<WebGroupBattleLoadingUI>}; }
