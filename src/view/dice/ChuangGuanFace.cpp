#include "view/dice/ChuangGuanFace.h"

#include "shell/GameConfig.h"
#include "view/dice/ChuangGuanControls.h"
#include "view/dice/ChuangGuanMap.h"
#include "view/dice/DiceBoardView.h"

namespace {

Ref<DiceBoard> makePhoneBoard() { return make<ChuangGuanMap>(); }
Ref<DiceControls> makePhoneControls(DiceBoardView& view, DiceBoard&) { return make<ChuangGuanControls>(view); }

const DiceBoardView::Look phoneDiceBoardLook{
    .makeBoard = &makePhoneBoard, .makeControls = &makePhoneControls, .course = DiceBoardView::Course::phone};

}  // namespace

void ChuangGuanFace::initFace() {
    view_ = add(make<DiceBoardView>(phoneDiceBoardLook, Callback<bool()>{this, [this] { return isShow(); }}));
    GameConfig::resetRect(this);
}

void ChuangGuanFace::close() {
    view_->leave();
    BaseFace::close();
}

ChuangGuanMap* ChuangGuanFace::map() const { return static_cast<ChuangGuanMap*>(view_->board()); }

ChuangGuanControls* ChuangGuanFace::controls() const { return static_cast<ChuangGuanControls*>(view_->controls()); }
