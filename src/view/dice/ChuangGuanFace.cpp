/*
 * Fills the phone's face with a dice board view, whose look supplies the function that makes the
 * phone's map and controls, and whose callback reports whether the face is showing.
 */
#include "view/dice/ChuangGuanFace.h"

#include "shell/GameConfig.h"
#include "view/dice/ChuangGuanControls.h"
#include "view/dice/ChuangGuanMap.h"
#include "view/dice/DiceBoardView.h"

namespace {

DiceBoardView::Parts makePhoneParts(DiceBoardView& view) {
    return {.board = make<ChuangGuanMap>(), .controls = make<ChuangGuanControls>(view)};
}

const DiceBoardView::Look phoneDiceBoardLook{.make = &makePhoneParts, .course = DiceBoardView::Course::phone};

}  // namespace

void ChuangGuanFace::initFace() {
    view_ = add(make<DiceBoardView>(phoneDiceBoardLook, Callback<bool()>{this, [this] { return isShow(); }}));
    GameConfig::resetRect(this);
}
