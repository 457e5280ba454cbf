/*
 * Chooses between an iPad and a web arrangement of the dice board and puts the chosen board view
 * and a back button on the face. A look names the position of the view and the function that makes
 * its map and controls, so the two arrangements share the same classes.
 */
#include "view/dice/WebChuangGuanFace.h"

#include "components/Button.h"
#include "components/Pick.h"
#include "shell/GameConfig.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/dice/WebChuangGuanControls.h"
#include "view/dice/WebChuangGuanMap.h"

namespace {

/// The map whose ground lies at `groundAt`, and the controls that show the prize cases on it.
DiceBoardView::Parts makeTabletParts(DiceBoardView& view, Point groundAt) {
    const auto board = make<WebChuangGuanMap>(groundAt);
    // The map is made first because the controls take a reference to it. They hold it weakly, so
    // Parts has to carry the map too.
    return {.board = board, .controls = make<WebChuangGuanControls>(view, *board)};
}
/// On the iPad the ground also covers the frame around the map.
DiceBoardView::Parts makeIpadParts(DiceBoardView& view) { return makeTabletParts(view, {-12, -85}); }
DiceBoardView::Parts makeWebParts(DiceBoardView& view) { return makeTabletParts(view, {0, 0}); }

const DiceBoardView::Look ipadDiceBoardLook{.make = &makeIpadParts, .course = DiceBoardView::Course::tablet};
const DiceBoardView::Look webDiceBoardLook{.make = &makeWebParts, .course = DiceBoardView::Course::tablet};

// mapAt is the exact opposite of the ground offset {-12, -85} in makeIpadParts. Change the two
// together.
const WebChuangGuanFace::Look ipadLook{.mapAt = {12, 85}, .backY = 685, .board = &ipadDiceBoardLook};
const WebChuangGuanFace::Look webLook{.mapAt = {0, 0}, .backY = 500, .board = &webDiceBoardLook};

}  // namespace

const WebChuangGuanFace::Look& WebChuangGuanFace::look() { return pickByTablet(ipadLook, webLook); }

void WebChuangGuanFace::initFace() {
    const Look& shown = look();
    // The view gets a callback rather than a flag, so it learns whether the face is showing at the
    // moment it asks.
    view_ = add(make<DiceBoardView>(*shown.board, Callback<bool()>{this, [this] { return isShow(); }}), shown.mapAt);
    back =
        add(Button::create("", {this, [](Button*) { Doors::home(); }}, {.kind = ButtonType::BACK}), {10, shown.backY});
}
