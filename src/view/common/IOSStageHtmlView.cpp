/*
 * Keeps a native web page aligned with a frame drawn in the display tree. `build` derives the
 * geometry from the device's look; from then on `attachPage` and `detachPage` switch the native
 * page on and off, and `attached_` records which of the two came last. A loss of focus swaps the
 * page for a picture of it, and a touch on the view brings the page back. The close button hides
 * the view, drops the title bar and only then calls the owner.
 */
#include "view/common/IOSStageHtmlView.h"

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/StageManager.h"

namespace {

struct Look {
    Point corner;      // of the title bar
    double pageWidth;  // 0 for the stage's width
    const char *titleBar, *closeSkin;
    bool titleBarSpansStage;
};
constexpr Look iphoneLook{.corner = {0, 150},
                          .pageWidth = 640,
                          .titleBar = "stagehtmlviewtitle",
                          .closeSkin = "panelClose",
                          .titleBarSpansStage = true};
constexpr Look androidLook{.corner = {0, 60},
                           .pageWidth = 0,
                           .titleBar = "stagehtmlviewtitle",
                           .closeSkin = "panelClose",
                           .titleBarSpansStage = true};
constexpr Look tabletLook{.corner = {137, 160},  // the 750 wide page centred in 1024
                          .pageWidth = 750,
                          .titleBar = "padStagehtmlViewtitle",
                          .closeSkin = "webPanelClose",
                          .titleBarSpansStage = false};
// The last two devices, the iPad and the web, share the tablet's look.
const Look& look() { return pickByDevice(androidLook, iphoneLook, tabletLook, tabletLook); }

constexpr Point closeInset{5, 6};  // from the top right corner

}  // namespace

void IOSStageHtmlView::build() {
    const Size stage{StageManager::stageWidth(), StageManager::stageHeight()};
    corner_ = look().corner;
    const double width = look().pageWidth != 0 ? look().pageWidth : stage.width;

    add(make<Shape>())->graphics().beginFill(0x000000, 0.5).drawRect(0, 0, stage.width, stage.height);
    addTitleBar();
    // The margin below the page equals the one above the title bar.
    const double top = corner_.y + titleBar_->height();
    // On a tablet stage 768 high with a title bar of 50, the top is 160 + 50 = 210 and the height
    // 768 - 210 - 160 = 398.
    pageArea_ = {corner_.x, top, width, stage.height - top - corner_.y};
    snapshot_ = add(make<Bitmap>(), {pageArea_.x, pageArea_.y});
    const auto closeButton =
        add(Button::create("", {this, &IOSStageHtmlView::close}, {.skin = look().closeSkin, .index = 1}));
    closeButton->setPosition(corner_.x + width - closeButton->width() - closeInset.x, corner_.y + closeInset.y);
    redraw();

    // One tap can attach the page twice; the second call only shows it at the same place again.
    on(EventType::PointerDown).connect(this, &IOSStageHtmlView::attachPage);
    on(EventType::Click).connect(this, &IOSStageHtmlView::attachPage);
    page_->loaded.connect(this, &IOSStageHtmlView::takeSnapshot);
    page_->focusLost.connect(this, &IOSStageHtmlView::onFocusLost);
    page_->failed.connect(this, [] { logDebug("错误的网络连接地址"); });
    page_->locationChanged.connect(this, [this](const std::string& address) {
        // A copy, because the callback may hide the view.
        if (const auto callback = locationChanged_) callback(address);
    });
}

void IOSStageHtmlView::handleEvent(Event& event) {
    if (event.type == EventType::AddedToStage) attachPage();
    if (event.type == EventType::RemovedFromStage) detachPage();
}

// `close` drops the title bar, so a view shown again has to make a new one first.
void IOSStageHtmlView::show() {
    if (!titleBar_) addTitleBar();
    if (holder) holder->addChild(this);
    attachPage();
}

// The close callback stays set here; only `close` uses it up.
void IOSStageHtmlView::hide() {
    if (holder) holder->removeChild(this);
    detachPage();
    locationChanged_ = {};
}

void IOSStageHtmlView::setCloseCallBack(Callback<> callback) {
    if (callback) closed_ = std::move(callback);
}

void IOSStageHtmlView::setlocationChangeCallBack(Callback<void(const std::string&)> callback) {
    if (callback) locationChanged_ = std::move(callback);
}

void IOSStageHtmlView::setWidth(double width) {
    pageArea_.width = width;
    redraw();
}

void IOSStageHtmlView::setHeight(double height) {
    pageArea_.height = height - corner_.y;
    redraw();
}

void IOSStageHtmlView::addTitleBar() {
    titleBar_ = make<Bitmap>(EmbedResource::getEmbedResource(look().titleBar));
    titleBar_->setPosition(corner_);
    if (look().titleBarSpansStage) titleBar_->setWidth(StageManager::stageWidth());
    addChildAt(titleBar_, 1);  // just above the backdrop
}

void IOSStageHtmlView::redraw() {
    graphics().clear().beginFill(0xFFFFFF).drawRect(corner_.x, corner_.y, pageArea_.width, pageArea_.height);
    if (attached_) attachPage();
}

// Off the stage nothing happens and `attached_` stays as it was; the event of being added to the
// stage attaches the page later. The native page lies outside the tree's scaling, so the rectangle
// is scaled by hand: at a root scale of 0.5, an x of 137 becomes 68.5.
void IOSStageHtmlView::attachPage() {
    if (!onStage()) return;
    attached_ = true;
    const double scale = deviceLook().rootScale();
    page_->show({pageArea_.x * scale, pageArea_.y * scale, pageArea_.width * scale, pageArea_.height * scale});
}

void IOSStageHtmlView::detachPage() {
    attached_ = false;
    page_->hide();
}

// When the page gives no picture, the last one stays. The size is set after the image, so that the
// picture fills the page's area whatever its own resolution.
void IOSStageHtmlView::takeSnapshot() {
    const Ref<Image> picture = page_->snapshot();
    if (!picture) return;
    snapshot_->setImage(picture);
    snapshot_->setSize(pageArea_.width, pageArea_.height);
}

// The picture is taken before the page is hidden. A loss of focus that arrives after a detach is
// ignored and leaves the snapshot alone.
void IOSStageHtmlView::onFocusLost() {
    if (!attached_) return;
    takeSnapshot();
    detachPage();
}

void IOSStageHtmlView::close() {
    hide();
    // Before the callback, which may show the view again.
    if (titleBar_) std::exchange(titleBar_, nullptr)->removeFromParent();
    EmbedResource::disposeResource(look().titleBar);
    // The callback is moved out before it runs, so one that it sets for the next closing is kept.
    if (const auto callback = std::exchange(closed_, {})) callback();
}
