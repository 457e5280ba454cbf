/*
 * Puts its own origin at the target, where the pen's tip lies, and arranges the pen and the box
 * outward from there on the chosen side. show connects hide to the stage's taps, and hide undoes
 * that connection along with the display.
 */
#include "view/common/tutorial/MainSceneGuideBubble.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "view/common/Labels.h"
#include "view/common/tutorial/GuideLook.h"
#include "view/common/tutorial/GuidePen.h"

namespace {

const Label hintLabel{.size = 20, .color = 0xFFFFFF, .multiline = true, .markup = true};
constexpr double margin = 20, penGap = 6;

}  // namespace

MainSceneGuideBubble::MainSceneGuideBubble() {}

void MainSceneGuideBubble::build() {
    background_ = add(GuideLook::messageGround());
    text_ = addLabel(this, "", {}, hintLabel);
    pen_ = add(make<GuidePen>());
}

void MainSceneGuideBubble::show(Sprite* container, const Node* target, Side side, std::string_view markup) {
    container->addChild(this);
    setPosition(beside(target->boundsIn(container), side, penGap));
    text_->setMarkup(markup);
    // Measured after the markup is set, since the ground grows with the text: a text of 200 by 50
    // gives a box of 240 by 90.
    const Size box{text_->width() + 2 * margin, text_->height() + 2 * margin};
    background_->setSize(box.width, box.height);
    // The empty rectangle stands for the pen's tip and the gap is the pen's length, so the box
    // begins where the pen ends.
    background_->setPosition(beside({}, side, pen_->length(), box));
    text_->setPosition(background_->position() + Point{margin, margin});
    pen_->setRotation(GuidePen::rotationFor(side));
    pen_->nudge();
    Stage::instance()->on(EventType::Click).connect(this, &MainSceneGuideBubble::hide);
}

void MainSceneGuideBubble::hide() {
    pen_->rest();
    removeFromParent();
    Stage::instance()->on(EventType::Click).disconnect(this);
}
