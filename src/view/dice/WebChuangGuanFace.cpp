#include "view/dice/WebChuangGuanFace.h"

#include "components/Button.h"
#include "components/Pick.h"
#include "shell/GameConfig.h"
#include "view/common/frame/FaceManager.h"
#include "view/dice/WebChuangGuanControls.h"
#include "view/dice/WebChuangGuanMap.h"

namespace {

/// On the iPad the ground also covers the frame around the map.
Ref<DiceBoard> makeIpadBoard() { return make<WebChuangGuanMap>(Point{-12, -85}); }
Ref<DiceBoard> makeWebBoard() { return make<WebChuangGuanMap>(Point{0, 0}); }
Ref<DiceControls> makeTabletControls(DiceBoardView& view, DiceBoard& board) {
    return make<WebChuangGuanControls>(view, static_cast<WebChuangGuanMap&>(board));
}

const DiceBoardView::Look ipadDiceBoardLook{
    .makeBoard = &makeIpadBoard, .makeControls = &makeTabletControls, .course = DiceBoardView::Course::tablet};
const DiceBoardView::Look webDiceBoardLook{
    .makeBoard = &makeWebBoard, .makeControls = &makeTabletControls, .course = DiceBoardView::Course::tablet};

const WebChuangGuanFace::Look ipadLook{.mapAt = {12, 85}, .backY = 685, .board = &ipadDiceBoardLook};
const WebChuangGuanFace::Look webLook{.mapAt = {0, 0}, .backY = 500, .board = &webDiceBoardLook};

}  // namespace

const WebChuangGuanFace::Look& WebChuangGuanFace::look() { return pickByTablet(ipadLook, webLook); }

void WebChuangGuanFace::initFace() {
    const Look& shown = look();
    view_ = add(make<DiceBoardView>(*shown.board, Callback<bool()>{this, [this] { return isShow(); }}), shown.mapAt);
    back = add(
        Button::create(
            "",
            {this, [](Button*) { FaceManager::getInstance()->showFace(FaceType::FACE_SubCompanyMap, false, true); }},
            {.kind = ButtonType::BACK}),
        {10, shown.backY});
}

WebChuangGuanMap* WebChuangGuanFace::map() const { return static_cast<WebChuangGuanMap*>(view_->board()); }

WebChuangGuanControls* WebChuangGuanFace::controls() const {
    return static_cast<WebChuangGuanControls*>(view_->controls());
}
