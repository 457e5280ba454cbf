/*
 * Shows a window centred over a dimmed screen, takes it off again, and builds its usual parts:
 * background, title and close button. `show` and `takeOff` wrap the stage work in the window's
 * hooks, and `placedOn_` carries the layer from one to the other. The background sets `bgWidth`
 * and `bgHeight`, from which the centring, the title and the close button are worked out, so it
 * has to be made before them.
 */
#include "view/common/frame/BasePanel.h"

#include <algorithm>

#include "components/Button.h"
#include "components/Pick.h"
#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "resource/SoundConfig.h"
#include "resource/SoundManager.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "utils/DisplayUtils.h"
#include "utils/FilterUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/StageWatch.h"

namespace {

struct Look {
    int titleSize;
    double titleY;
    const char* closeSkin;
    Point closeFromTopRight;
};
constexpr Look phoneLook{.titleSize = 40, .titleY = 15, .closeSkin = "panelClose", .closeFromTopRight = {-65, 8}},
    tabletLook{.titleSize = 22, .titleY = 10, .closeSkin = "webPanelClose", .closeFromTopRight = {-45, 5}};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr double titleWidth = 520, promptBackgroundY = -40, dimmingAlpha = 0.5;

// Whole pixels, rounded down: 640 and 521 leave 119, which gives 59; a window of 701 gives -31 and
// overhangs both sides.
double centered(double room, double size) { return toInt(room - size) >> 1; }

}  // namespace

BasePanel::BasePanel(PanelType type, bool tapClose) : titleSize(look().titleSize), type_(type), tapClose_(tapClose) {}

void BasePanel::build() {
    initPanel();
    GameConfig::resetRect(this);
}

void BasePanel::show() {
    willShow();
    if (alpha() == 1) enterStage();
    didShow();
}

void BasePanel::enterStage() {
    const StageWatch::ByTheFrame byTheFrame(*this);
    setPosition(centered(StageManager::stageWidth(), bgWidth), centered(StageManager::stageHeight(), bgHeight));
    if (!dimming_)
        dimming_ = GeometricModelUtil::getMaskSprite(StageManager::stageWidth(), StageManager::stageHeight(), 0x000000,
                                                     dimmingAlpha);
    DisplayUtils::addChild(dimming_, holder);
    DisplayUtils::addChild(this, holder);
    placedOn_ = holder;
    inShow_ = true;
    SoundManager::playAudio(SoundConfig::PANEL_OPEN);
}

void BasePanel::showUnregistered() {
    const PanelManager* panels = PanelManager::getInstance();
    const std::vector<PanelType> prompts = panels->registeredPrompts();
    // A registered window returns before `show`, so not even its hooks run.
    if (panels->isRegistered(type_) || std::ranges::find(prompts, type_) != prompts.end()) return;
    show();
}

void BasePanel::takeOff() {
    willClose();
    leaveStage();
    didClose();
}

void BasePanel::leaveStage() {
    const StageWatch::ByTheFrame byTheFrame(*this);
    // `show` puts a window on the stage only at alpha 1, so a fade must be undone here or the next
    // opening would skip it.
    setAlpha(1);
    inShow_ = false;
    // Cleared before anything is removed, so a second close finds no layer and leaves the prompt
    // panel alone, though the hooks and the sound still run. The same check ends the matter should
    // closing the prompt lead back to this window.
    const Ref<Sprite> layer = std::exchange(placedOn_, nullptr).lock();
    DisplayUtils::removeChild(dimming_, layer);
    if (layer && parent() == layer) {
        removeFromParent();
        PanelManager::getInstance()->closePromptPanel();
    }
    SoundManager::playAudio(SoundConfig::PANEL_CLOSE);
}

void BasePanel::tapItem(Event&) {
    if (tapClose_) close();
}

void BasePanel::initBackground(const std::string& key) {
    if (!background_) addChildAt(background_ = make<Bitmap>(), 0);
    background_->setImage(EmbedResource::getEmbedResource(key));
    const Size design = background_->localBounds().size();
    bgWidth = design.width * GameConfig::layoutScale();
    bgHeight = design.height * GameConfig::layoutScale();
}

void BasePanel::initPromptBackground(const std::string& key) {
    initBackground(key);
    background_->setY(promptBackgroundY);
    // Read only when the title is made, so this has to come before the first `setTitle`; the phone
    // title then stands at y 15 + 10 = 25.
    titleYOffset = 10;
}

Size BasePanel::designSize() const {
    return {std::round(bgWidth / GameConfig::layoutScale()), std::round(bgHeight / GameConfig::layoutScale())};
}

namespace {

/// Centred over `room`, and clear of the close button at the top right.
Ref<TextField> addTitle(Sprite* parent, std::string_view text, double room, double y, int size, Color color) {
    // The button's offset is negative and is taken off both sides to keep the title centred: on
    // the phone, a room of 600 gives a width of 470 from x 65 to 535, just where the button
    // begins. From 650 up, the full 520 fits.
    const double width = std::min(titleWidth, room + 2 * look().closeFromTopRight.x);
    const auto title = addLabel(parent, text, {centered(room, width), y, width, size * 1.4},
                                {.size = size, .color = color, .align = Align::Center, .bold = true});
    title->setFilters(FilterUtil::getPureEdgeFilter());
    return title;
}

}  // namespace

void BasePanel::setTitle(std::string_view text) {
    // Later calls change only the text, so a new `titleSize` or `titleYOffset` no longer has an
    // effect.
    if (title_) return title_->setText(text);
    title_ = addTitle(this, text, designSize().width, look().titleY + titleYOffset, titleSize, titleColor_);
}

Ref<TextField> addWindowTitle(Sprite* view, std::string_view text, double width) {
    return addTitle(view, text, width, look().titleY, look().titleSize, 0xFFFFFF);
}

void BasePanel::setTitleColor(Color color) {
    titleColor_ = color;
    if (title_) title_->setTextColor(color);
}

// Moves the title from where it stands, so repeated calls add up; `setTitle` must have run before.
void BasePanel::resetTitlePosition(double dx, double dy) { title_->setPosition(title_->position() + Point{dx, dy}); }

void BasePanel::showCloseBtn(Callback<> onClose) {
    // A design width of 600 puts the phone button at (535, 8); with no background yet the width is
    // 0 and it would land at (-65, 8).
    addCloseButton(look().closeSkin, Point{designSize().width, 0} + look().closeFromTopRight, std::move(onClose));
}

void BasePanel::setCloseBtnPosition(double x, double y) { closeBtn->setPosition(x, y); }

void BasePanel::addCloseButton(const std::string& skin, Point place, Callback<> onClose) {
    const auto click = [this, onClose] {
        close();
        onClose();
    };
    closeBtn = add(Button::create("", {this, click}, {.skin = skin, .index = 1}), place);
}
