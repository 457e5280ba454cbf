/*
 * Loads what a battle's replay needs and then opens the battle face. afterShow resets the overlay
 * and starts the queue with the list from itemsToLoad; finished items go by their id into the
 * stores, while progress drives the count and the bar. When the queue is done, a blurred veil
 * fades a little and handOver opens the face, waiting frame by frame as long as a face slide runs.
 * The id prefixes tie the two ends together: itemsToLoad writes them and itemLoaded cuts them off
 * again.
 */
#include "view/battle/BattleLoadingUI.h"

#include <fmt/format.h>

#include "components/Pick.h"
#include "components/ProgressBar.h"
#include "lang/Texts.h"
#include "model/battle/BattleReportCenter.h"
#include "platform/Clock.h"
#include "platform/Tween.h"
#include "platform/display/Bitmap.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"
#include "resource/figures/SkillEffectPngResource.h"
#include "resource/loading/ByteDecoder.h"
#include "resource/tables/SheetTables.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/constants/BattleType.h"
#include "shell/events/BattleEvents.h"
#include "utils/DisplayUtils.h"
#include "view/common/Labels.h"
#include "view/common/battle/BattleSheets.h"
#include "view/common/frame/BaseFace.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"

namespace {

struct Look {
    int textSize;
    double countWidth, barLength;
    bool loadsVsEffect;  // the phone's VS effect of a duel is loaded before the battle
    bool vsFrames;       // the iPad draws the VS of a duel from its own frames
};
constexpr Look phoneLook{.textSize = 20, .countWidth = 125, .barLength = 335, .loadsVsEffect = true, .vsFrames = false},
    ipadLook{.textSize = 12, .countWidth = 85, .barLength = 256, .loadsVsEffect = false, .vsFrames = true},
    webLook{.textSize = 12, .countWidth = 85, .barLength = 256, .loadsVsEffect = false, .vsFrames = false};
const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

constexpr Point titlePlace{15, 20}, barPlace{15, 45};
constexpr double countHeight = 22, barHeight = 15;
constexpr double dimAlpha = 0.5, blurAlpha = 0.6, blurredAlpha = 0.8, blurTime = 0.5;
constexpr BlurFilter blur{30, 30};
constexpr int vsFrameCount = 9;
constexpr int escortBackground = 4, otherBackground = 2;
constexpr const char* phoneVsEffect = "phonebattleVsEffect";
constexpr const char* countAtFirst = "    ";

namespace Prefix {
constexpr std::string_view background = "background";
constexpr std::string_view rideEffect = "RideEffect", rideChar = "RideChar";
}  // namespace Prefix

bool is3v3() { return BattleReportCenter::getInstance()->battleType() == BattleType::BATTLE_3V3; }

// Gives what follows the prefix: "RideChar12" without "RideChar" is "12". The caller must know
// that the prefix is there, since npos plus its length of 8 would wrap round to 7 and cut at the
// wrong place.
std::string after(const std::string& id, std::string_view prefix) { return id.substr(id.find(prefix) + prefix.size()); }

// The id is captured by copy, as the callback may run after this function has returned. Bytes that
// give no picture store nothing.
void storeRideChar(const ByteArray& bytes, const std::string& id) {
    const auto decoder = make<ByteDecoder>();
    decoder->complete = {decoder, [id](const ByteDecoder& decoded) {
                             if (decoded.content) SkillEffectPngResource::setRideChar(decoded.content, id);
                         }};
    decoder->add(bytes, id);
}

}  // namespace

void BattleLoadingUI::build() {
    const auto scale = GameConfig::layoutScale();
    // The overlay is laid out in unscaled units: a stage 1280 wide at a scale of 2 gives masks 640
    // wide, and the dialog is centred within that width.
    const Size stage{StageManager::stageWidth() / scale, StageManager::stageHeight() / scale};
    dim_ = add(GeometricModelUtil::getMaskSprite(stage.width, stage.height, 0x000000, dimAlpha));
    blur_ = add(GeometricModelUtil::getMaskSprite(stage.width, stage.height, 0xFFFFFF, blurAlpha));
    blur_->setFilters({blur});
    blur_->setVisible(false);
    dialog_ = add(make<Bitmap>(EmbedResource::getEmbedResource("missionLoadingBg")));
    dialog_->setPosition(std::round((stage.width - dialog_->width()) / 2),
                         std::round((stage.height - dialog_->height()) / 2));

    const Look& sizes = look();
    const Point title = dialog_->position() + titlePlace;
    title_ = addLabel(this, tr(527), {title.x, title.y},
                      {.size = sizes.textSize, .color = 0xFFFFFF});  // Loading resource...
    // The count's box ends where the bar ends, as title and bar start at the same x. On the phone
    // the box starts 335 - 125 = 210 further right, so the right-aligned text closes flush with
    // the bar.
    count_ = addLabel(this, countAtFirst,
                      {title.x + sizes.barLength - sizes.countWidth, title.y, sizes.countWidth, countHeight},
                      {.size = sizes.textSize, .color = 0xFFFFFF, .align = Align::Right});
    bar_ =
        add(make<ProgressBar>(Size{sizes.barLength, barHeight}, ProgressBar::Caption::None, ProgressBar::Style::Charge),
            dialog_->position() + barPlace);
    if (sizes.vsFrames && !is3v3()) buildVsFrames();
    GameConfig::resetRect(this);
}

void BattleLoadingUI::buildVsFrames() {
    const auto& table = CommonEffectConfig::effectDataDictionary();
    const auto row = table.find("battleVsEffect");
    const auto frames = make<FrameList>();
    for (int i = 0; i < vsFrameCount; ++i) {
        SourceData& frame = frames->frames.emplace_back();
        frame.data = EmbedResource::getEmbedResource(fmt::format("Rvs_web00{}_PNG", i));
        // A missing row, or a row with fewer offsets than there are frames, leaves the remaining
        // frames at their default place.
        if (row != table.end() && std::size_t(i) < row->second.offsets.size()) {
            frame.x = frame.rightX = row->second.offsets[std::size_t(i)].x;
            frame.y = frame.rightY = row->second.offsets[std::size_t(i)].y;
        }
    }
    SkillEffectPngResource::battleVSEffectSource = frames;
}

std::vector<MiniQueueLoader::Item> BattleLoadingUI::itemsToLoad() {
    const BattleReportCenter& report = *BattleReportCenter::getInstance();
    std::vector<MiniQueueLoader::Item> items = BattleSheets::missing(report);
    // For a 3v3 battle no car pictures or car effects are queued; the list is then what
    // BattleSheets misses, and the background.
    if (!is3v3()) {
        for (const std::string& car : report.getRideResList()) {
            if (!SkillEffectPngResource::isRideIn(car))
                items.push_back({fmt::format("{}{}", Prefix::rideChar, car), PathProxy::getRidePath(car), true,
                                 tr(10345)});  // Cars
        }
        for (const std::string& effect : report.getRideEffectList()) {
            if (!CommonEffectPngResource::getEffect(effect))
                items.push_back({fmt::format("{}{}", Prefix::rideEffect, effect),
                                 PathProxy::getCommonEffectPath(effect), true, tr(10346)});  // Effects of cars
        }
    }
    // Always, so that the stored background is this battle's.
    const int background = report.battleType() == BattleType::HUSONG ? escortBackground : otherBackground;
    // The flag is false here and true for the cars, which matches itemLoaded: it takes the
    // background as a finished picture and the car items as raw bytes.
    items.push_back({std::string(Prefix::background),
                     is3v3() ? PathProxy::getGroupBattleBgPath(background) : PathProxy::getBattleBgPath(background),
                     false, tr(395)});  // Background
    return items;
}

void BattleLoadingUI::afterShow() {
    if (!queue_) queue_ = make<MiniQueueLoader>();
    // A report that comes during the hand-over of the last one starts afresh.
    Tween::killTweensOf(blur_);
    blur_->setVisible(false);
    // Takes off the frame listener of a handOver that still waits. Left on, it would remove the
    // overlay and open the battle face while the new report's items are loading.
    if (std::exchange(waitingForSlide_, false)) Clock::frame().disconnect(this, &BattleLoadingUI::handOver);
    bar_->setValue(0, 1);
    // This load runs beside the queue: allLoaded does not wait for it, and the bar does not count
    // it.
    if (look().loadsVsEffect && !is3v3() && !CommonEffectPngResource::getEffect(phoneVsEffect))
        CommonEffectPngResource::loadEffectResource(phoneVsEffect);
    queue_->startQueue(itemsToLoad(), {.onItemComplete = {this, &BattleLoadingUI::itemLoaded},
                                       .onAllComplete = {this, &BattleLoadingUI::allLoaded},
                                       .onProgress = {this, &BattleLoadingUI::progress},
                                       .onItemFailed = {this, &BattleLoadingUI::itemFailed}});
}

void BattleLoadingUI::itemLoaded(const MiniQueueLoader::Item& item, const MiniQueueLoader::Content& content) {
    const std::string& id = item.id;
    // BattleSheets is asked first, and true means that the item was one of its own. Only the
    // background and car ids that itemsToLoad adds itself are left for the tests below.
    if (BattleSheets::store(item, content)) return;
    if (id == Prefix::background) {
        SkillEffectPngResource::battleBackGround = content.picture;
    } else if (id.find(Prefix::rideEffect) != std::string::npos) {
        CommonEffectPngResource::parsePngData(content.bytes, after(id, Prefix::rideEffect));
    } else if (id.find(Prefix::rideChar) != std::string::npos) {
        storeRideChar(content.bytes, after(id, Prefix::rideChar));
    }
}

void BattleLoadingUI::progress(const MiniQueueLoader::Progress& progress, const MiniQueueLoader::Item&) {
    count_->setText(BattleSheets::countText(progress));
    // A total of 0 is raised to 1, so the bar is given 0 of 1 and not 0 of 0.
    bar_->setValue(double(progress.bytesLoaded), double(std::max<s64>(progress.bytesTotal, 1)));
}

// A failed item is logged and its store stays as it was; nothing here closes the overlay or starts
// the item again.
void BattleLoadingUI::itemFailed(const MiniQueueLoader::Item& item, const std::string&) {
    BattleSheets::logFailure(item);
}

void BattleLoadingUI::allLoaded() {
    blur_->setVisible(true);
    blur_->setAlpha(1);
    // The report already holds the outcome, so the effects of the result window can begin to load
    // before the replay starts. Nothing here waits for them.
    BattleSheets::loadResultEffects(BattleReportCenter::getInstance()->result_report().won());
    // The end of the tween is what calls handOver, so the battle face opens half a second after
    // the last item at the earliest.
    Tween::to(blur_, blurTime).alpha(blurredAlpha).onComplete({this, &BattleLoadingUI::handOver});
}

void BattleLoadingUI::handOver() {
    // Called once by the tween and then on each frame while a slide runs. The exchange connects
    // the listener on the first refusal only, so it is not added twice, and the call that gets
    // through takes it off before the face opens.
    if (BaseFace::inMoving) {
        if (!std::exchange(waitingForSlide_, true)) Clock::frame().connect(this, &BattleLoadingUI::handOver);
        return;
    }
    if (std::exchange(waitingForSlide_, false)) Clock::frame().disconnect(this, &BattleLoadingUI::handOver);
    removeFromParent();
    Doors::open(is3v3() ? FaceType::FACE_3V3_IN : FaceType::FACE_BATTLE, {.move = Opening::Move::JumpOn});
    // The overlay is a singleton that is shown again, so the veil and the count are cleared for
    // the next battle; afterShow leaves the count's text alone, which stays empty until the first
    // progress.
    blur_->setVisible(false);
    count_->setText("");
}
