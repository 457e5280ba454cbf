#include "app/TipsWiring.h"

#include "app/GameHelper.h"
#include "app/brevo_as_android.h"
#include "view/common/menus/OperateContiner.h"
#include "view/common/tips/TipsPanel.h"

void connectTipsAndMenus(brevo_as_android& application) {
    TipsPanel* tips = TipsPanel::getInstance();
    TipsPanel::holder = application.info;
    TipsHost::current = tips;
    GameHelper::getInstance()->tipsDismissed.connect(tips, &TipsPanel::hide);

    OperateContiner* menu = OperateContiner::getInstance();
    menu->continer = application.info;
    GameHelper::getInstance()->menusDismissed.connect(menu, &OperateContiner::hide);
}
