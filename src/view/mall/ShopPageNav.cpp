#include "view/mall/ShopPageNav.h"

#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

void ShopPageNav::build() {
    const bool phone = GameConfig::isPhone();
    leftBtn_ = add(makeArrow(LEFT, {.skin = phone ? "commonLeftArrow" : "webLeftArrow"}));
    rightBtn_ = add(makeArrow(RIGHT, {.skin = phone ? "commonRightArrow" : "webRightArrow"}), {2 * options_.space, 0});
    pageField_ = addLabel(this, "1", {leftBtn_->width(), phone ? 2.0 : 3.0, 2 * options_.space - leftBtn_->width()},
                          {.size = phone ? 26 : 14, .color = options_.color, .align = Align::Center});
}
