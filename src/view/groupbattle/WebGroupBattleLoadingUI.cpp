/*
 * Takes a group battle from its report to its face. afterShow queues the sheets and the
 * background, itemComplete files each as it arrives, and allComplete fades a white layer before
 * openFace removes the window and opens or replays the battle. The report is not passed along:
 * queueItems and allComplete each read it from WebGroupBattleReportCenter, so it must be in place
 * before afterShow runs. The window is a singleton that can be shown again, so a new run first
 * undoes what the last one left in the tweens and on the blur layer.
 */
#include "view/groupbattle/WebGroupBattleLoadingUI.h"

#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "components/ProgressBar.h"
#include "lang/Texts.h"
#include "model/battle/WebGroupBattleReportCenter.h"
#include "platform/Tween.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"
#include "resource/figures/SkillEffectPngResource.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/constants/BattleType.h"
#include "shell/events/BattleEvents.h"
#include "utils/DisplayUtils.h"
#include "view/common/Labels.h"
#include "view/common/battle/BattleSheets.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/groupbattle/GroupBattleWarFace.h"
#include "view/groupbattle/IGroupBattleFace.h"

namespace {

struct Look {
    int textSize;
    double countWidth;
    Size bar;
    bool scaled;  // laid out on the phone's design stage, and scaled to the device
};
constexpr Look phone{.textSize = 20, .countWidth = 125, .bar = {335, 15}, .scaled = true},
    tablet{.textSize = 12, .countWidth = 85, .bar = {256, 15}, .scaled = false};
const Look& look() { return pickByTree(phone, tablet); }

constexpr Point textFromCorner{15, 20}, barFromCorner{15, 45};
constexpr double countTop = 20, countRightMargin = 10, countHeight = 22;
constexpr double blurAlpha = 0.8, blurTime = 0.5;  // seconds
constexpr double slideRetry = 0.05;                // seconds
constexpr int backgroundText = 395;                // Background
constexpr int loadingText = 527;                   // Loading resource...
constexpr int escortBackground = 4, groupBackground = 2;

const std::string backgroundId = "background";

}  // namespace

void WebGroupBattleLoadingUI::build() {
    const Size screen{StageManager::stageWidth(), StageManager::stageHeight()};
    // On the phone the children are placed in design units, so the screen is divided by the
    // device's scale: 1280 pixels at a width scale of 2 make a stage 640 wide. resetRect scales
    // the whole window at the end of build, and without the division the mask and the centring
    // would be off by that factor.
    const Size stage = look().scaled
                           ? Size{screen.width / deviceLook().widthScale(), screen.height / deviceLook().heightScale()}
                           : screen;
    addChild(GeometricModelUtil::getMaskSprite(stage.width, stage.height, 0x000000, 0.5));
    blurLayer = add(GeometricModelUtil::getMaskSprite(stage.width, stage.height, 0xFFFFFF, 0.6));
    blurLayer->setFilters({BlurFilter{30, 30}});
    blurLayer->setVisible(false);

    const auto dialog = add(make<Bitmap>(EmbedResource::getEmbedResource("missionLoadingBg")));
    const Size size = dialog->localBounds().size();
    const Point corner{std::round((stage.width - size.width) / 2), std::round((stage.height - size.height) / 2)};
    dialog->setPosition(corner);
    const Label text{.size = look().textSize, .color = 0xFFFFFF};
    addLabel(this, tr(loadingText),
             {corner.x + textFromCorner.x, corner.y + textFromCorner.y, size.width - 30, countHeight}, text);
    // Right aligned, so the text grows to the left and its end stays 10 short of the dialog's
    // right edge. On the phone, a dialog 400 wide has this label from 265 to 390, counted from its
    // corner.
    countText = addLabel(this, "",
                         {corner.x + size.width - countRightMargin - look().countWidth, corner.y + countTop,
                          look().countWidth, countHeight},
                         {.size = look().textSize, .color = 0xFFFFFF, .align = Align::Right});
    progressBar = add(make<ProgressBar>(look().bar, ProgressBar::Caption::None, ProgressBar::Style::Charge),
                      corner + barFromCorner);
    if (look().scaled) GameConfig::resetRect(this);
}

std::vector<MiniQueueLoader::Item> WebGroupBattleLoadingUI::queueItems() const {
    const auto* report = WebGroupBattleReportCenter::getInstance();
    std::vector<MiniQueueLoader::Item> items = BattleSheets::missing(*report);
    const int background = report->battleType == BattleType::HUSONG ? escortBackground : groupBackground;
    // Comes last, after the sheets that are still missing. itemComplete knows it by this id, and
    // it is queued even when an earlier battle has left a background.
    items.push_back({backgroundId, PathProxy::getGroupBattleBgPath(background), false, tr(backgroundText)});
    return items;
}

void WebGroupBattleLoadingUI::afterShow() {
    // A tween left from the last run would end in openFace and bring up the battle while the new
    // queue is still loading. The fade runs on blurLayer and the retry timer on this, so both
    // targets are cleared before the queue starts.
    Tween::killTweensOf(blurLayer);
    Tween::killTweensOf(this);
    blurLayer->setVisible(false);
    if (!loader_) loader_ = make<MiniQueueLoader>();
    loader_->startQueue(queueItems(), {.onItemComplete = {this, &WebGroupBattleLoadingUI::itemComplete},
                                       .onAllComplete = {this, &WebGroupBattleLoadingUI::allComplete},
                                       .onProgress = {this, &WebGroupBattleLoadingUI::progress},
                                       .onItemFailed = {this, &WebGroupBattleLoadingUI::itemFailed}});
}

void WebGroupBattleLoadingUI::itemComplete(const MiniQueueLoader::Item& item, const MiniQueueLoader::Content& content) {
    // An item that store takes is a battle sheet and needs nothing more. A background without a
    // picture leaves the previous one in place.
    if (BattleSheets::store(item, content)) return;
    if (item.id == backgroundId && content.picture) SkillEffectPngResource::battleBackGround = content.picture;
}

void WebGroupBattleLoadingUI::progress(const MiniQueueLoader::Progress& progress, const MiniQueueLoader::Item&) {
    countText->setText(BattleSheets::countText(progress));
    progressBar->setValue(double(progress.bytesLoaded), double(progress.bytesTotal));
}

void WebGroupBattleLoadingUI::itemFailed(const MiniQueueLoader::Item& item, const std::string&) {
    BattleSheets::logFailure(item);
}

void WebGroupBattleLoadingUI::allComplete() {
    blurLayer->setVisible(true);
    // An earlier run leaves the layer faded to 0.8, so it is set back to 1 before the fade starts
    // again.
    blurLayer->setAlpha(1);
    BattleSheets::loadResultEffects(WebGroupBattleReportCenter::getInstance()->result_report().won());
    // The face that is not shown yet scales its background while the window fades; one that is shown keeps its own
    // until the new report plays.
    auto* faces = FaceManager::getInstance();
    if (faces->currentShowFaceType() != FaceType::FACE_GROUP_BATTLE) {
        if (const auto face = faces->getFaceByType<IGroupBattleFace>(FaceType::FACE_GROUP_BATTLE))
            face->prepareBackground();
    }
    Tween::to(blurLayer, blurTime).alpha(blurAlpha).onComplete({this, &WebGroupBattleLoadingUI::openFace});
}

void WebGroupBattleLoadingUI::openFace() {
    // A face that slides drops any other; the battle waits for the slide to end.
    if (BaseFace::inMoving) {
        // A tween without a property serves as a timer. It comes back here until the slide is
        // over, so a slide with 0.12 seconds left is passed at the third retry, after 0.15.
        Tween::of(this, slideRetry).onComplete({this, &WebGroupBattleLoadingUI::openFace});
        return;
    }
    removeFromParent();
    blurLayer->setVisible(false);
    countText->setText("");
    auto* faces = FaceManager::getInstance();
    if (faces->currentShowFaceType() == FaceType::FACE_GROUP_BATTLE) {
        // Already shown, as when a report comes during the result of another: it plays the new one.
        if (const auto face = faces->getFaceByType<IGroupBattleFace>(FaceType::FACE_GROUP_BATTLE)) face->replay();
        return;
    }
    Doors::open(FaceType::FACE_GROUP_BATTLE, {.move = Opening::Move::JumpOn});
}
