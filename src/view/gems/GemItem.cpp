#include "view/gems/GemItem.h"

#include "components/TipsHost.h"
#include "shell/GameConfig.h"

void GemItem::showTips(Event& event) {
    const Point at = event.stagePoint;
    TipsHost::show(GameConfig::isPhone() ? Tip{tips, at, 150, 2, 4} : Tip{tips, at, 200, 10, 20});
}
