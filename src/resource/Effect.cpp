/*
 * Plays frames by the time passed on the game's clock stamp, not by counting steps, so a late step
 * skips frames instead of slowing the animation. Showing attaches the effect to its container and
 * the unit clock, each update then picks a frame or ends the pass, and disposal detaches it from
 * both.
 */
#include "resource/Effect.h"

#include "platform/display/Sprite.h"
#include "resource/UnitManager.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"

Effect::Effect(Sprite* container) : container_(container) { setMoving(true); }

void Effect::show(int loops, int childIndex, int frameTime, Callback<> onComplete, bool disposable) {
    // Counts the passes after the first: 3 loops give 2, 1 gives 0, and 0 gives -1, which never
    // runs out. A negative count plays once.
    passesLeft_ = loops < 0 ? 0 : loops - 1;
    frameTime_ = std::max(frameTime, 1);
    onComplete_ = std::move(onComplete);
    childIndex == onTop ? container_->addChild(this) : container_->addChildAt(this, childIndex);
    // A repeated show may switch between the two clock lists, so it leaves both before joining
    // one.
    leaveClock();
    UnitManager* clock = UnitManager::getInstance();
    disposable ? clock->addEffect(this) : clock->addNoDisposeEffect(this);
    passStart_ = GameConfig::stamp;
    // Ten frames of 70 ms make a pass of 700 ms. Without a list the pass lasts 0 ms and ends at
    // the first later stamp.
    passTime_ = source_ ? double(source_->size()) * frameTime_ : 0;
}

void Effect::update() {
    if (!container_) return dispose();
    const double elapsed = GameConfig::stamp - passStart_;
    if (elapsed > passTime_) return endPass();
    // With 70 ms a frame, 150 ms gives frame 2.
    frame_ = toInt(elapsed / frameTime_);
    showFrame(frame_);
}

bool Effect::showFrame(int frame) {
    if (!source_ || frame < 0 || frame >= source_->size()) return false;
    frame_ = frame;
    const SourceData& shown = source_->frames.at(std::size_t(frame_));
    setImage(shown.data);
    Point corner = direction_ == 1 ? Point{shown.x, shown.y} : Point{shown.rightX, shown.rightY};
    if (const std::optional<Rect> frames = fit_ ? drawnBox() : std::nullopt) {
        // Only the width sets the scale. If the frames cover 200 from (10, 20) and the box is 100
        // wide at (0, 0), the scale is 0.5 and a corner at (30, 40) lands at (10, 10).
        const double scale = fit_->width / frames->width;
        setScale(scale);
        corner = fit_->topLeft() + (corner - frames->topLeft()) * scale;
    }
    setPosition(offset_ + corner);
    return true;
}

std::optional<Rect> Effect::drawnBox() const {
    std::optional<Rect> box;
    for (const SourceData& frame : source_->frames) {
        if (!frame.data || frame.data->width() <= 0) continue;
        const Rect drawn{frame.x, frame.y, double(frame.data->width()), double(frame.data->height())};
        box = box ? box->united(drawn) : drawn;
    }
    return box;
}

void Effect::fitFrames(std::optional<Rect> box) {
    fit_ = box;
    if (!box) setScale(1);
}

void Effect::endPass() {
    if (passesLeft_ == 0) {
        // The callback leaves the member before it runs, so disposing the effect from inside it
        // does not clear the running one.
        std::exchange(onComplete_, {})();
        return dispose();
    }
    if (passesLeft_ > 0) --passesLeft_;
    passStart_ = GameConfig::stamp;
}

void Effect::setDirection(int direction) {
    direction_ = direction;
    setScaleX(std::copysign(scaleX(), direction == 1 ? 1 : -1));
}

void Effect::dispose(bool freeFrames) {
    setImage(nullptr);
    if (container_) container_->removeChild(this);
    leaveClock();
    onComplete_ = {};
    if (!freeFrames || !source_) return;
    source_->frames.clear();
    logDebug("释放特效资源：" + (container_ ? container_->name() : ""));  // effect resources released
}

void Effect::leaveClock() {
    UnitManager::getInstance()->removeEffect(this);
    UnitManager::getInstance()->removeNoDisposeEffect(this);
}
