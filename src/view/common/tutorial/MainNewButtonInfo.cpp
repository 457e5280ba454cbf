/*
 * Lays out a hint as a chain: the pen stands beside the button, and the box beyond the pen on the
 * same side, centred across the stage. setData does this and starts the pen's bobbing, which
 * renews itself until setVisible(false) stops it. Showing the hint again does not restart the
 * bobbing; only setData does.
 */
#include "view/common/tutorial/MainNewButtonInfo.h"

#include "platform/Tween.h"
#include "platform/display/Bitmap.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "view/common/Labels.h"
#include "view/common/tutorial/GuideLook.h"
#include "view/common/tutorial/Side.h"

namespace {

constexpr Size boxSize{428, 154};
constexpr double hintWidth = 388;
const Label hintLabel{.size = 24, .color = 0xFFFFFF, .multiline = true, .outline = GuideLook::outline};
constexpr double gap = 6;
constexpr double bobReach = 6, bobTime = 0.3;  // seconds

}  // namespace

MainNewButtonInfo::MainNewButtonInfo() {
    setTouchable(false);
    setChildrenTouchable(false);
}

void MainNewButtonInfo::build() {
    box_ = add(make<Sprite>());
    box_->add(GuideLook::messageGround())->setSize(boxSize.width, boxSize.height);
    text_ = addLabel(box_.get(), "", {0, 0, hintWidth}, hintLabel);
    pen_ = add(make<Sprite>());
    const auto picture = addPicture(pen_.get(), "guidePen");
    picture->setX(-picture->width() / 2);  // so that the pen turns about its tip
    GameConfig::resetContainer(this);
}

void MainNewButtonInfo::setData(int buttonId, std::string_view text, const Rect& buttonRect, bool below) {
    buttonId_ = buttonId;
    text_->setText(text);
    text_->setPosition((boxSize.width - text_->width()) / 2, (boxSize.height - text_->height()) / 2);

    const Side side = below ? Side::Below : Side::Above;
    // The picture points up when unturned, so a pen below the button needs no turn and one above
    // it a half turn.
    pen_->setRotation(below ? 0 : 180);
    pen_->setPosition(beside(buttonRect, side, gap));
    // The box may be scaled, and its place depends on the size as drawn.
    const Size box{boxSize.width * box_->scaleX(), boxSize.height * box_->scaleY()};
    // The pen must be turned and placed by now, since its bounds decide the height of the box.
    box_->setPosition((StageManager::stageWidth() - box.width) / 2, beside(pen_->boundsIn(this), side, gap, box).y);
    bob(pen_->y(), bobReach);
}

void MainNewButtonInfo::setVisible(bool visible) {
    Sprite::setVisible(visible);
    if (!visible) Tween::killTweensOf(pen_);
}

// Swings the pen 6 to either side of homeY, each leg starting the next with the opposite sign.
void MainNewButtonInfo::bob(double homeY, double by) {
    Tween::to(pen_, bobTime).y(homeY + by).replace().onComplete({this, [=, this] { bob(homeY, -by); }});
}
