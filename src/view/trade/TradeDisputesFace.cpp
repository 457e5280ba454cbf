#include "view/trade/TradeDisputesFace.h"

#include <algorithm>

#include "components/Button.h"
#include "components/Pictures.h"
#include "net/MessageType.h"
#include "net/message/c2s/SilveroreCGMessage.h"
#include "net/message/s2c/SilveroreGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/StageManager.h"
#include "shell/events/MapEvents.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/maps/ZoneMap.h"
#include "view/common/maps/ZonePageNav.h"
#include "view/trade/TradePointPanel.h"
#include "view/trade/WebTradeMap.h"

namespace {

constexpr double phoneMapStart = -300, barHeight = 80, barAlpha = 0.5, designWidth = 640;

constexpr TradeDisputesFaceBase::Look phoneLook{.titlePlate = "zone_map_title", .titleSize = 28, .bottomGap = 0};
constexpr TradeDisputesFaceBase::Look tabletLook{.titlePlate = "webZoneMapTopTitle", .titleSize = 18, .bottomGap = 12};

constexpr double tabletBackHeight = 50, ipadBottomGap = 4;

}  // namespace

void TradeDisputesFaceBase::initFace() {
    const Look& look = look_;
    titlePlate_ = addPicture(this, look.titlePlate);
    title_ = addLabel(this, "", {0, 0, titlePlate_->width(), look.titleSize * 1.4},
                      {.size = look.titleSize, .color = 0xFFFFFF, .align = Align::Center, .bold = true});
    pageNav_ = add(makePageNav());
    showBackBtn({this, &TradeDisputesFaceBase::goBack});
    layOut();
    title_->setPosition(titlePlate_->x(), titlePlate_->y() + (titlePlate_->height() - title_->height()) / 2);
    map_ = makeMap();
    addChildAt(map_, 0);
    using namespace ApplicationCMD;
    NResponder::add(TRADE_MAP_INFO, this, &TradeDisputesFaceBase::pageArrived);
    NResponder::add(TRADE_MAP_CITY_INFO, this, &TradeDisputesFaceBase::centreArrived);
}

void TradeDisputesFaceBase::afterShow() {
    BaseFace::afterShow();
    if (!std::exchange(waiting_, false)) {
        MaskLoading::awaitReply(MaskLoadingType::ZONE_MAP_INFO_PROGRESS, {MessageType::GC_SHOW_SILVERORE_LIST});
        SilveroreCGMessage::CG_SHOW_SILVERORE_LIST(0, 0);
    }
}

void TradeDisputesFaceBase::pageArrived(const gc::GC_SHOW_SILVERORE_LIST& page) {
    if (!isShow()) {
        waiting_ = true;
        FaceManager::getInstance()->showFace(FaceType::FACE_TRADE_MAP, false, true);
    }
    sceneId_ = page.sceneId;
    page_ = page.page;
    pageCount_ = std::max(1, int(page.pageCount));
    title_->setText(page.title);
    pageNav_->setLabel(page.title);
    pageNav_->setCurrentPage(page_);
    pageNav_->setTotalPage(pageCount_);
    map_->setData(page.sceneId, page.page, page.centres);
}

void TradeDisputesFaceBase::centreArrived(const gc::GC_SHOW_SILVERORE_DLG& centre) {
    if (const auto panel =
            PanelManager::getInstance()->getPanelByType<TradePointPanelBase>(PanelType::PANEL_TRADE_INFO)) {
        panel->setData(centre);
        PanelManager::getInstance()->showPanel(PanelType::PANEL_TRADE_INFO);
    }
}

void TradeDisputesFaceBase::turnTo(int page) {
    MaskLoading::awaitReply(MaskLoadingType::ZONE_MAP_INFO_PROGRESS, {MessageType::GC_SHOW_SILVERORE_LIST});
    SilveroreCGMessage::CG_SHOW_SILVERORE_LIST(sceneId_, page);
}

void TradeDisputesFaceBase::goBack() {
    FaceManager::getInstance()->showFace(FaceType::FACE_SubCompanyMap, false, true);
}

TradeDisputesFace::TradeDisputesFace() : TradeDisputesFaceBase(phoneLook) { ins = this; }

Ref<ZoneMapBase> TradeDisputesFace::makeMap() {
    const auto map = make<ZoneMap>(ZoneMap::trade);
    map->setX(phoneMapStart);
    return map;
}

Ref<ZonePageNav> TradeDisputesFace::makePageNav() {
    return make<ZonePageNav>(ZonePageNav::Handler{this, &TradeDisputesFace::turnTo});
}

void TradeDisputesFace::layOut() {
    const double scaleX = GameConfig::width_Efficient, scaleY = GameConfig::height_Efficient;
    const double width = StageManager::stageWidth(), height = StageManager::stageHeight();
    const double top = height - barHeight * scaleY;
    const auto bar = add(make<Shape>());
    bar->graphics().beginFill(0, barAlpha).drawRect(0, 0, std::max(width, designWidth * scaleX), barHeight * scaleY);
    bar->setY(top);
    for (Node* part : {static_cast<Node*>(pageNav_.get()), static_cast<Node*>(backBtn.get())}) {
        part->setScaleX(scaleX);
        part->setScaleY(scaleY);
    }
    addChild(pageNav_);
    addChild(backBtn);
    pageNav_->setPosition((width - pageNav_->width() * scaleX) / 2,
                          top + (barHeight * scaleY - pageNav_->height() * scaleY) / 2);
    backBtn->setPosition(6 * scaleX, top + 6 * scaleY);
    const double scale = GameConfig::layoutScale();
    titlePlate_->setScaleX(scale);
    titlePlate_->setScaleY(scale);
    titlePlate_->setX((width - titlePlate_->width() * scale) / 2);
    title_->setScaleX(scale);
    title_->setScaleY(scale);
}

WebTradeDisputesFace::WebTradeDisputesFace() : TradeDisputesFaceBase(tabletLook) {}

Ref<ZoneMapBase> WebTradeDisputesFace::makeMap() { return make<WebTradeMap>(); }

Ref<ZonePageNav> WebTradeDisputesFace::makePageNav() {
    return make<WebZonePageNav>(ZonePageNav::Handler{this, &WebTradeDisputesFace::turnTo});
}

void WebTradeDisputesFace::layOut() {
    const Look& look = look_;
    const double width = StageManager::stageWidth(), height = StageManager::stageHeight();
    const double gap = GameConfig::isIpad() ? ipadBottomGap : look.bottomGap;
    titlePlate_->setX((width - titlePlate_->width()) / 2);
    pageNav_->setPosition((width - pageNav_->width()) / 2, height - gap - pageNav_->height());
    backBtn->setPosition(12, height - gap - tabletBackHeight);
}
