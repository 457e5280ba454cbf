#include "app/HudWiring.h"

#include "components/CompanyImage.h"
#include "components/SecretaryImageItem.h"
#include "shell/GameConfig.h"
#include "view/common/links/LinkManager.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"
#include "view/hud/GameSceneUI.h"
#include "view/hud/IpadGameSceneUI.h"
#include "view/hud/notices/SystemNoticeInfo.h"

namespace {

constexpr int tabletCompanyTipWidth = 115;

Ref<IGameSceneUI> createHud(Sprite* container) {
    if (GameConfig::isPhone()) return make<GameSceneUI>(container);
    if (GameConfig::isIpad()) return make<IpadGameSceneUI>(container);
    return nullptr;
}

Ref<INoticeTicker> createTicker(INoticeTicker::Use use) { return make<SystemNoticeInfo>(use); }

void showCompanyTip(Point at) {
    const TipsOptions phone{.width = CompanyImage::tipWidth,
                            .margin = CompanyImage::tipHorizontalMargin,
                            .extraHeight = CompanyImage::tipVerticalMargin};
    TipsPanel::getInstance()->show(TipsContent::getCompanyInfo(), at,
                                   GameConfig::isPhone() ? phone : TipsOptions{.width = tabletCompanyTipWidth});
}

}  // namespace

void connectHud() {
    IGameSceneUI::create = {forever, &createHud};
    INoticeTicker::create = {forever, &createTicker};
    PromptInfo::makeTicker = {forever, [] { return createTicker(INoticeTicker::Use::Default); }};
    CompanyImage::tipRequested.connect(forever, &showCompanyTip);
    SecretaryImageItem::questPanelRequested.connect(forever, &LinkManager::linkToQuestPanel);
}
