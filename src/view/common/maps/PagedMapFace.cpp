/*
 * Builds a face around one map page and keeps its title and page navigator in step with the pages
 * that arrive. initFace sets up the parts that layOut places, and hangs the lot taps on askLot.
 * Showing the face asks for a page, and the answer comes back through takePage, which can also
 * bring the face up itself; waiting_ then stops that show from asking again. The two layout
 * helpers serve the subclasses' layOut.
 */
#include "view/common/maps/PagedMapFace.h"

#include <algorithm>

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/common/maps/ZoneMap.h"
#include "view/common/maps/ZonePageNav.h"

namespace {

constexpr double designWidth = 640, barHeight = 80, barAlpha = 0.5;

namespace phone {
constexpr double backHeight = 80;
}  // namespace phone

namespace tablet {
constexpr double backHeight = 60;
}  // namespace tablet

}  // namespace

void PagedMapFace::initFace() {
    const Look& look = look_;
    titlePlate_ = addPicture(this, look.titlePlate);
    title_ =
        addLabel(this, look.titleText ? tr(look.titleText) : "", {0, 0, titlePlate_->width(), look.titleSize * 1.4},
                 {.size = look.titleSize, .color = 0xFFFFFF, .align = Align::Center});
    pageNav_ = add(makePageNav());
    addControls();
    showBackBtn({this, &PagedMapFace::goBack});
    // The navigator, the extra controls and the back button must exist by now. The title is placed
    // afterwards because it follows the plate, and the map goes in at index 0 to lie under
    // everything.
    layOut();
    title_->setPosition(titlePlate_->x(), titlePlate_->y() + (titlePlate_->height() - title_->height()) / 2);
    map_ = makeMap();
    map_->lotTapped = {this, &PagedMapFace::askLot};
    addChildAt(map_, 0);
    subscribe();
}

void PagedMapFace::afterShow() {
    BaseFace::afterShow();
    if (!std::exchange(waiting_, false)) ask(0, 0);
}

void PagedMapFace::takePage(int sceneId, int page, int pageCount, const std::string& name) {
    if (!isShow()) {
        // Set before the call, so that afterShow finds it even when it runs within Doors::back.
        waiting_ = true;
        Doors::back(faceType());
    }
    sceneId_ = sceneId;
    page_ = page;
    pageCount_ = std::max(1, pageCount);
    title_->setText(name);
    pageNav_->setLabel(name);
    pageNav_->setCurrentPage(page_);
    pageNav_->setTotalPage(pageCount_);
}

double PagedMapFace::layOutPhoneBar(std::initializer_list<Node*> others) {
    const auto scaleX = deviceLook().widthScale(), scaleY = deviceLook().heightScale();
    const double width = StageManager::stageWidth(), height = StageManager::stageHeight();
    // A scale of 1 on a stage 960 high puts the bar's top at 880.
    const double top = height - barHeight * scaleY;
    const auto bar = add(make<Shape>());
    bar->graphics().beginFill(0, barAlpha).drawRect(0, 0, std::max(width, designWidth * scaleX), barHeight * scaleY);
    bar->setY(top);
    const auto scaled = [&](Node* part) {
        scaleX.scaleAcross(*part);
        scaleY.scaleDown(*part);
        addChild(part);  // above the bar
    };
    scaled(pageNav_);
    for (Node* other : others) scaled(other);
    scaled(backBtn);
    // Scaled already: its width and height are as drawn.
    pageNav_->setPosition((width - pageNav_->width()) / 2, top + (barHeight * scaleY - pageNav_->height()) / 2);
    // Its picture comes as it reaches the stage, and stands as high as the bar.
    backBtn->setPosition(6 * scaleX, top + (barHeight - phone::backHeight) / 2 * scaleY);

    const auto scale = GameConfig::layoutScale();
    for (Node* part : {static_cast<Node*>(titlePlate_.get()), static_cast<Node*>(title_.get())}) {
        scale.scale(*part);
    }
    titlePlate_->setX((width - titlePlate_->width() * scale) / 2);
    return top;
}

double PagedMapFace::layOutTabletRow() {
    const double width = StageManager::stageWidth(), height = StageManager::stageHeight();
    const double gap = look_.bottomGap;
    titlePlate_->setX((width - titlePlate_->width()) / 2);
    pageNav_->setPosition((width - pageNav_->width()) / 2, height - gap - pageNav_->height());
    // The button's height is a constant here, since its picture comes only as it reaches the
    // stage. On a stage 768 high with a gap of 12 this gives 696.
    backBtn->setPosition(12, height - gap - tablet::backHeight);
    return gap;
}

void PagedMapFace::goBack() { Doors::home(); }
