#include "app/GroupBattleWiring.h"

#include "utils/DisplayUtils.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/contracts/BattleScreens.h"
#include "view/groupbattle/WebGroupBattleLoadingUI.h"

void connectGroupBattle() {
    BattleScreens::showGroupBattleLoading = {forever, [] {
                                                 WebGroupBattleLoadingUI* loading =
                                                     WebGroupBattleLoadingUI::getInstance();
                                                 DisplayUtils::addChild(loading, PromptInfo::holder.lock());
                                                 loading->afterShow();
                                             }};
}
