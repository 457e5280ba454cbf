/*
 * Brings full-screen pages onto the faces' layer, by a slide of six frames or at once, and takes
 * the previous page off. An entry runs `willEnter`, `enter` and `didEnter`; with a slide, the
 * handover waits for `endSlide`, called from the tween on the layer. `currentFace`,
 * `slipContainer` and `inMoving` are shared by the faces, so a new entry first stops the layer's
 * running tween. The rest loads and releases the two background pictures and fills the space above
 * and below the canvas.
 */
#include "view/common/frame/BaseFace.h"

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "platform/Tween.h"
#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/StageManager.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/StageWatch.h"

namespace {

constexpr Size canvas{640, 960};

bool paddedAboveAndBelow() { return deviceLook().paddedAboveAndBelow; }
double canvasTop() { return (StageManager::stageHeight() - canvas.height * GameConfig::layoutScale()) / 2; }

constexpr int slideFrames = 6;
constexpr Rect titleBox{60, 33, 520, 54};
constexpr Point backButtonPlace{63, 860};
constexpr Label titleLook{.size = 40, .color = ColorUtil::TitleLableColor, .align = Align::Center, .bold = true};

Weak<BaseFace> currentFace;

/// The picture comes once it is decoded, unless it is let go or asked for again first.
void showPicture(const BaseFace& face, BaseFace::Background& background, const std::string& key) {
    // Requests and releases both raise the count, and a picture is used only if its number is
    // still the latest: with request 1 pending, a release makes the count 2, and picture 1 is
    // dropped. The callback holds `background` by reference, so it must not outlive it.
    const int ask = ++background.asked;
    EmbedResource::requestEmbedResource(key, {&face, [&background, ask](Image* picture) {
                                                  if (background.asked == ask) background.bitmap->setImage(picture);
                                              }});
}

void releasePicture(BaseFace::Background& background, const std::string& key) {
    ++background.asked;
    if (background.bitmap) background.bitmap->setImage(nullptr);
    EmbedResource::disposeResource(key);
}

}  // namespace

void BaseFace::forward(bool immediate) {
    willEnter(true);
    // An immediate entry runs `afterShow` inside this call, so before `didEnter`; a slide runs it
    // frames later.
    enter(true, immediate);
    didEnter(true);
}

void BaseFace::backward(bool immediate) {
    willEnter(false);
    enter(false, immediate);
    didEnter(false);
}

void BaseFace::enter(bool forward, bool immediate) {
    const StageWatch::ByTheFrame byTheFrame(*this);
    const Ref<Sprite> layer = slipContainer.lock();
    Tween::killTweensOf(layer);
    const Ref<BaseFace> last = currentFace.lock();
    const auto addToLayer = [&] { layer->addChildAt(this, forward ? layer->numChildren() : 0); };

    inMoving = !immediate && last;
    if (inMoving) {
        setX(forward ? canvas.width : -canvas.width);
        addToLayer();
        layer->setX(0);
        // The layer owns the ending, so that the slide ends even when this face is dropped on the way.
        const auto end = [face = Weak<BaseFace>(this), layer = layer.get()] {
            inMoving = bool(face);
            face ? face->endSlide() : layer->setX(0);
        };
        // The layer moves, so both faces travel together: a forward face waits at x 640 and the
        // layer goes to -640, which brings the face to 0 on the screen.
        Tween::to(layer, slideFrames).inFrames().x(-x()).onComplete({layer, end});
        return;
    }

    if (last && last->parent() == layer) {
        last->setIsShow(false);
        last->close();
        const StageWatch::ByTheFrame lastByTheFrame(*last);
        last->removeFromParent();
    }
    currentFace = this;
    setIsShow(true);
    setX(0);
    layer->setX(0);
    addToLayer();
    if (immediate) afterShow();
}

void BaseFace::endSlide() {
    struct EndOfMove {
        // Runs on each way out, so `inMoving` is still true during `afterShow` and the old face's
        // `didLeave`.
        ~EndOfMove() { inMoving = false; }
    } evenOnFailure;

    // Taken off on its way in, as `FaceManager::lost` tells: it is no face on view, and the one before it stays.
    if (parent() != slipContainer) {
        slipContainer->setX(0);
        return;
    }
    Ref<BaseFace> last = std::exchange(currentFace, this).lock();
    // A face that was already current, or one no longer on the layer, must not be hidden and
    // closed as the face left behind.
    if (last == this || (last && last->parent() != slipContainer)) last = nullptr;
    if (last) {
        last->setIsShow(false);
        const StageWatch::ByTheFrame lastByTheFrame(*last);
        last->removeFromParent();
    }
    setIsShow(true);
    slipContainer->setX(0);
    setX(0);
    afterShow();
    // The old face's `didLeave` follows the new one's `afterShow` here, while an immediate entry
    // runs it first. `last` keeps the old face alive between its removal and this call.
    if (last) last->close();
}

BaseFace* BaseFace::stopComingIn() {
    const Ref<Sprite> layer = slipContainer.lock();
    if (layer) {
        // Without its tween the slide never reaches `endSlide`, so `currentFace` is still the face
        // that was being left.
        Tween::killTweensOf(layer);
        layer->setX(0);
    }
    inMoving = false;
    return currentFace.get();
}

void BaseFace::dispose() {
    willDispose();
    const StageWatch::ByTheFrame byTheFrame(*this);
    removeChildren();
    removeFromParent();
    FaceManager::getInstance()->resetFace(type_);
}

void BaseFace::initBg() {
    if (!centerBackground_.bitmap) centerBackground_.bitmap = add(make<Bitmap>());
    showPicture(*this, centerBackground_, "panelCenterBg");
    logDebug("初始化静态资源：panelCenterBg!");
}

void BaseFace::initAllPanelBg(double x, double y) {
    if (!allPanelBackground_.bitmap) allPanelBackground_.bitmap = add(make<Bitmap>());
    showPicture(*this, allPanelBackground_, "allPanelBg");
    allPanelBackground_.bitmap->setPosition(x, y);
}

void BaseFace::disposePanelCenterBg() { releasePicture(centerBackground_, "panelCenterBg"); }
void BaseFace::disposeAllPanelBg() { releasePicture(allPanelBackground_, "allPanelBg"); }

void BaseFace::setTitle(std::string_view text) { title_ = addLabel(this, text, titleBox, titleLook); }
void BaseFace::resetTitle(std::string_view text) { title_ ? title_->setText(text) : setTitle(text); }

Button* BaseFace::showBackBtn(Callback<void(Button*)> onTap) {
    return backBtn = add(Button::create("", std::move(onTap), {.index = 1, .kind = ButtonType::BACK}), backButtonPlace);
}

void BaseFace::showFaceUpDown() {
    const auto scale = GameConfig::layoutScale();
    if (!paddedAboveAndBelow()) return;
    setY(canvasTop());
    // With a stage height of 2200 and a scale of 2, y is (2200 - 1920) / 2 = 140; the strips are
    // laid out in the face's own units, so they are 140 / 2 = 70 high.
    if (y() > 0) addStrips(StageManager::stageWidth() / scale, y() / scale);
}

void BaseFace::addStrips(double width, double height) {
    addPicture(this, "panelCenterBgUp", {0, -height})->setSize(width, height);
    addPicture(this, "panelCenterBgDown", {0, canvas.height})->setSize(width, height);
}
