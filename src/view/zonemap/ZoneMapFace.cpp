#include "view/zonemap/ZoneMapFace.h"

#include <algorithm>

#include "components/Button.h"
#include "components/Pictures.h"
#include "components/TextRollComponents.h"
#include "lang/Texts.h"
#include "net/MessageType.h"
#include "net/message/c2s/DistrictCGMessage.h"
#include "net/message/s2c/DistrictGCMessage.h"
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
#include "view/zonemap/WebZoneMap.h"
#include "view/zonemap/ZonePointInfoPanel.h"

namespace {

constexpr int areaMapText = 245, worldText = 576;  // Area Map, World
constexpr int tickerLines = 2;
constexpr double designWidth = 640, barHeight = 80, barAlpha = 0.5;
constexpr double phoneMapStart = -300;

constexpr ZoneMapFaceBase::Look phoneLook{
    .titlePlate = "zone_map_title", .titleSize = 28, .worldSkin = "word_map_button_ios", .worldAtOnce = false};
constexpr ZoneMapFaceBase::Look tabletLook{
    .titlePlate = "webZoneMapTopTitle", .titleSize = 18, .worldSkin = "word_map_button_web", .worldAtOnce = true};

namespace tablet {
constexpr Rect tickerBox{10, 10, 370, 60};
constexpr double bottomGap = 12, ipadBottomGap = 4, backHeight = 50;
}  // namespace tablet

}  // namespace

void ZoneMapFaceBase::initFace() {
    const Look& look = look_;
    titlePlate_ = addPicture(this, look.titlePlate);
    title_ = addLabel(this, tr(areaMapText), {0, 0, titlePlate_->width(), look.titleSize * 1.4},  // Area Map
                      {.size = look.titleSize, .color = 0xFFFFFF, .align = Align::Center, .bold = true});
    pageNav_ = add(makePageNav());
    worldMapButton = add(Button::create(tr(worldText), {this, &ZoneMapFaceBase::goWorld},  // World
                                        {.skin = look.worldSkin, .color = 0xFFFFFF}));
    showBackBtn({this, &ZoneMapFaceBase::goBack});
    layOut();
    title_->setPosition(titlePlate_->x(), titlePlate_->y() + (titlePlate_->height() - title_->height()) / 2);
    map_ = makeMap();
    addChildAt(map_, 0);
    subscribe();
}

void ZoneMapFaceBase::subscribe() {
    using namespace ApplicationCMD;
    NResponder::add(ZONE_MAP_INFO, this, &ZoneMapFaceBase::districtArrived);
    NResponder::add(ZONE_MAP_CITY_INFO, this, &ZoneMapFaceBase::lotArrived);
    NResponder::add(ZONE_MAP_CITY_LOG_INFO, this, &ZoneMapFaceBase::logArrived);
}

void ZoneMapFaceBase::afterShow() {
    BaseFace::afterShow();
    if (!std::exchange(waiting_, false)) {
        MaskLoading::awaitReply(MaskLoadingType::ZONE_MAP_INFO_PROGRESS, {MessageType::GC_SHOW_DISTRICT});
        DistrictCGMessage::CG_SHOW_DISTRICT(0, 0);
    }
}

void ZoneMapFaceBase::districtArrived(const gc::GC_SHOW_DISTRICT& district) {
    if (!isShow()) {
        waiting_ = true;
        FaceManager::getInstance()->showFace(FaceType::FACE_ZONE_MAP, false, true);
    }
    sceneId_ = district.sceneId;
    title_->setText(district.name);
    pageNav_->setLabel(district.name);
    page_ = district.page;
    pageCount_ = std::max(1, district.pageCount);
    pageNav_->setCurrentPage(page_);
    pageNav_->setTotalPage(pageCount_);
    map_->setData(district.sceneId, district.page, district.lots);
}

void ZoneMapFaceBase::lotArrived(const gc::GC_SHOW_CITY_DLG& lot) {
    if (const auto panel =
            PanelManager::getInstance()->showPanel<ZonePointInfoPanelBase>(PanelType::PANEL_ZONE_POINT)) {
        panel->setData(lot, sceneId_, page_);
    }
}

void ZoneMapFaceBase::logArrived(const gc::GC_DISTRICT_UPDATE_LOG& log) {
    const auto end = log.lines.begin() + std::min<std::ptrdiff_t>(std::ssize(log.lines), tickerLines);
    ticker_->StartShowInfo({log.lines.begin(), end});
}

void ZoneMapFaceBase::turnTo(int page) {
    MaskLoading::awaitReply(MaskLoadingType::ZONE_MAP_INFO_PROGRESS, {MessageType::GC_SHOW_DISTRICT});
    DistrictCGMessage::CG_SHOW_DISTRICT(sceneId_, page);
}

void ZoneMapFaceBase::goWorld() {
    FaceManager::getInstance()->showFace(FaceType::FACE_WORLD_MAP, true, look_.worldAtOnce);
}

void ZoneMapFaceBase::goBack() { FaceManager::getInstance()->showFace(FaceType::FACE_SubCompanyMap, false, true); }

ZoneMapFace::ZoneMapFace() : ZoneMapFaceBase(phoneLook) { ins = this; }

Ref<ZoneMapBase> ZoneMapFace::makeMap() {
    const auto map = make<ZoneMap>(ZoneMap::district);
    map->setX(phoneMapStart);
    return map;
}

Ref<ZonePageNav> ZoneMapFace::makePageNav() {
    return make<ZonePageNav>(ZonePageNav::Handler{this, &ZoneMapFace::turnTo});
}

/// The bar, the navigator and the buttons are laid out on the 640-wide canvas and scaled to the device.
void ZoneMapFace::layOut() {
    const double scaleX = GameConfig::width_Efficient, scaleY = GameConfig::height_Efficient;
    const double width = StageManager::stageWidth(), height = StageManager::stageHeight();
    const double top = height - barHeight * scaleY;
    const auto bar = add(make<Shape>());
    bar->graphics().beginFill(0, barAlpha).drawRect(0, 0, std::max(width, designWidth * scaleX), barHeight * scaleY);
    bar->setY(top);
    for (Node* part : {static_cast<Node*>(pageNav_.get()), static_cast<Node*>(worldMapButton.get()),
                       static_cast<Node*>(backBtn.get())}) {
        part->setScaleX(scaleX);
        part->setScaleY(scaleY);
    }
    addChild(pageNav_);  // above the bar
    addChild(worldMapButton);
    addChild(backBtn);
    pageNav_->setPosition((width - pageNav_->width() * scaleX) / 2,
                          top + (barHeight * scaleY - pageNav_->height() * scaleY) / 2);
    worldMapButton->setPosition(pageNav_->x() + pageNav_->width() * scaleX + 20 * scaleX,
                                top + (barHeight * scaleY - worldMapButton->height() * scaleY) / 2);
    backBtn->setPosition(6 * scaleX, top + 6 * scaleY);

    const double boxHeight = 1.5 * barHeight * scaleY;
    const auto box = addPicture(this, "promptPanelBg", {0, top - boxHeight});
    box->setWidth(width / 2);
    box->setHeight(boxHeight);
    const double lineHeight = (boxHeight - 16 * scaleY) / tickerLines;
    ticker_ = add(make<TextRollComponents>(RollLook{.lines = tickerLines,
                                                    .size = int(17 * scaleX),
                                                    .color = 0xFFFFFF,
                                                    .width = width / 2 - 16 * scaleX,
                                                    .height = lineHeight}),
                  {8 * scaleX, top - boxHeight + 8 * scaleY});

    titlePlate_->setScaleX(GameConfig::layoutScale());
    titlePlate_->setScaleY(GameConfig::layoutScale());
    titlePlate_->setX((width - titlePlate_->width() * GameConfig::layoutScale()) / 2);
    title_->setScaleX(GameConfig::layoutScale());
    title_->setScaleY(GameConfig::layoutScale());
    title_->setWidth(titlePlate_->width());
}

WebZoneMapFace::WebZoneMapFace() : ZoneMapFaceBase(tabletLook) { ins = this; }

Ref<ZoneMapBase> WebZoneMapFace::makeMap() { return make<WebZoneMap>(); }

Ref<ZonePageNav> WebZoneMapFace::makePageNav() {
    return make<WebZonePageNav>(ZonePageNav::Handler{this, &WebZoneMapFace::turnTo});
}

void WebZoneMapFace::layOut() {
    const double width = StageManager::stageWidth(), height = StageManager::stageHeight();
    const double gap = GameConfig::isIpad() ? tablet::ipadBottomGap : tablet::bottomGap;
    titlePlate_->setX((width - titlePlate_->width()) / 2);
    const auto box = addPicture(this, "promptPanelBg", tablet::tickerBox.topLeft());
    box->setWidth(tablet::tickerBox.width);
    box->setHeight(tablet::tickerBox.height);
    ticker_ = add(make<TextRollComponents>(RollLook{.lines = tickerLines,
                                                    .size = 12,
                                                    .color = 0xFFFFFF,
                                                    .width = tablet::tickerBox.width - 12,
                                                    .height = (tablet::tickerBox.height - 8) / tickerLines}),
                  {tablet::tickerBox.x + 6, tablet::tickerBox.y + 4});
    pageNav_->setPosition((width - pageNav_->width()) / 2, height - gap - pageNav_->height());
    worldMapButton->setPosition(width - 12 - worldMapButton->width(), height - gap - worldMapButton->height());
    backBtn->setPosition(12, height - gap - tablet::backHeight);
}
