/*
 * Lays the left arrow, the page number and the right arrow in a line from the spacing option, with
 * pictures and text size picked by tree.
 */
#include "view/mall/ShopPageNav.h"

#include "components/Pick.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    const char *leftArrow, *rightArrow;
    double numberTop;
    int numberSize;
};

constexpr Look phoneLook{
    .leftArrow = "commonLeftArrow",
    .rightArrow = "commonRightArrow",
    .numberTop = 2,
    .numberSize = 26,
};
constexpr Look tabletLook{
    .leftArrow = "webLeftArrow",
    .rightArrow = "webRightArrow",
    .numberTop = 3,
    .numberSize = 14,
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void ShopPageNav::build() {
    const Look& own = look();
    leftBtn_ = add(makeArrow(LEFT, {.skin = own.leftArrow}));
    rightBtn_ = add(makeArrow(RIGHT, {.skin = own.rightArrow}), {2 * options_.space, 0});
    // The box runs from the left arrow's width to the right arrow's place: a space of 60 and an
    // arrow 30 wide give a box at 30, 90 wide.
    pageField_ = addLabel(this, "1", {leftBtn_->width(), own.numberTop, 2 * options_.space - leftBtn_->width()},
                          {.size = own.numberSize, .color = options_.color, .align = Align::Center});
}
