#include "view/common/tutorial/GuidePanelNew.h"

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/SecretaryImageItem.h"
#include "platform/Tween.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "view/common/frame/BaseFace.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/tutorial/GuideLook.h"
#include "view/common/tutorial/GuideManager.h"
#include "view/common/tutorial/GuideMessageBox.h"
#include "view/common/tutorial/GuidePen.h"
#include "view/common/tutorial/HintPlace.h"

namespace {

// After the centred style, the styles come in groups of four, one for each side.
constexpr int centred = 0, penAndMessage = 1, messageAlone = 5, penAlone = 9;
constexpr int rectangleHole = 1, ellipseHole = 2;

constexpr double nearGap = 10, gapBehindPen = 77;
constexpr double penFlightTime = 0.8;  // seconds
constexpr double frameMargin = 5;
constexpr Rect frameGrid{5, 5, 54, 54};
// Where the skip button may stand, from the corners of the canvas: below the HUD's status strip and chat line at the
// right, below its clock at the left, and above its lower bar at the left.
constexpr double skipMargin = 8, belowChat = 178, belowClock = 262, aboveLowerBar = 180;
constexpr double largestCoverShare = 0.25;  // of the screen: what is larger is a layer or a backdrop

std::optional<Side> sideOf(int style, int group) {
    return style >= group && style < group + 4 ? std::optional(Side(style - group + 1)) : std::nullopt;
}

GameConfig::LayoutScale deviceScale() { return deviceLook().widthScale(); }
Rect canvas() {
    return {0, 0, StageManager::stageWidth() / deviceScale(), StageManager::stageHeight() / deviceScale()};
}
Point centredOnCanvas(Size box) { return canvas().center() - Point{box.width / 2, box.height / 2}; }

Sprite* scaledToDevice(Sprite* layer) {
    deviceScale().scale(*layer);
    return layer;
}

}  // namespace

// The tablet hands over no layers, and there these stay off the stage.
GuidePanelNew::GuidePanelNew() : holder_(make<Sprite>()), tarHolder_(make<Sprite>()), frameHolder_(make<Sprite>()) {}

void GuidePanelNew::setHolder(Sprite* layer) {
    holder_ = scaledToDevice(layer);
    holder_->setChildrenTouchable(false);
}

void GuidePanelNew::setTarHolder(Sprite* layer) { tarHolder_ = scaledToDevice(layer); }

void GuidePanelNew::setFrameHolder(Sprite* layer) {
    frameHolder_ = scaledToDevice(layer);
    frameHolder_->setTouchable(false);
    frameHolder_->setChildrenTouchable(false);
}

void GuidePanelNew::setLayersVisible(bool visible) {
    for (Sprite* layer : {holder_, tarHolder_, frameHolder_}) layer->setVisible(visible);
}

void GuidePanelNew::hide() {
    setLayersVisible(false);
    wipe();
    if (!pen_) return;
    placePen(centred, {});
    message_->hide();
}

void GuidePanelNew::wipe() {
    holder_->graphics().clear();
    frameHolder_->removeChildren();
    for (const auto& node : std::exchange(uncovered_, {})) {
        if (node) node->setVisible(true);
    }
}

void GuidePanelNew::makeParts() {
    skipButton_ =
        tarHolder_->add(GuideLook::skipButton({GuideManager::getInstance(), &GuideManager::skipCurrentGuide}));
    pen_ = holder_->add(make<GuidePen>(), canvas().center());
    pen_->setRotation(GuidePen::rotationFor(Side::Left));
    message_ = holder_->add(make<GuideMessageBox>());
    message_->setPosition(centredOnCanvas(message_->boxSize()));
}

void GuidePanelNew::showStep(GuideStepInfoDataNew& step) {
    if (!skipButton_) makeParts();
    show();
    wipe();
    if (step.showMask == 1) holder_->graphics().beginFill(0, step.maskAlpha).drawRect(canvas());
    Rect lastArea;
    for (const auto& target : step.targets) lastArea = drawTarget(target, step);
    holder_->graphics().endFill();

    placeSkipButton(lastArea, step.targets.empty() ? nullptr : step.targets.back().item.get());
    const Rect pointedAt = lastArea.moved({double(step.msgOffsetX), double(step.msgOffsetY)});
    placePen(step.type, pointedAt);
    placeMessage(step.type, step.guideText, pointedAt, lastArea,
                 step.targets.empty() ? nullptr : step.targets.back().item.get());
}

Rect GuidePanelNew::drawTarget(const GuideStepInfoDataNew::Target& target, GuideStepInfoDataNew& step) {
    Rect area = target.item->boundsIn(holder_);
    if (target.d == 1) {
        if (target.w > 0) area.width = target.w;
        if (target.h > 0) area.height = target.h;
        Graphics& dimming = holder_->graphics();
        if (step.showMask == 1 && target.s == rectangleHole) dimming.drawRect(area);
        if (step.showMask == 1 && target.s == ellipseHole) dimming.drawEllipse(area.x, area.y, area.width, area.height);
        if (step.showMask == 1) uncover(target.item, area);
    } else {
        lift(target.item, area, step);
    }
    if (target.f == 1) {
        const Rect outer = area.inflated(frameMargin, frameMargin);
        const auto frame = make<NineSlice>(EmbedResource::getEmbedResource("guideHighlight"), frameGrid);
        frameHolder_->add(frame, outer.topLeft())->setSize(outer.width, outer.height);
    }
    return area;
}

void GuidePanelNew::lift(Node* item, const Rect& area, GuideStepInfoDataNew& step) {
    Sprite* parent = item->parent();
    step.readdTargets.push_back(
        {item, parent, item->x(), item->y(), item->scaleX(), item->scaleY(), parent ? parent->childIndex(item) : 0});

    // An item under unscaled parents has the device's scale in its own, and the layer is about to add that again.
    const bool scalesItself = std::abs(item->width() - area.width * deviceScale()) < 1 &&
                              std::abs(item->height() - area.height * deviceScale()) < 1;
    if (cast<SecretaryImageItem>(item)) {
        if (deviceLook().secretaryScalesItself) item->setScale(1);
    } else if (scalesItself) {
        item->setScaleX(item->scaleX() / deviceScale());
        item->setScaleY(item->scaleY() / deviceScale());
    }
    tarHolder_->addChild(item);
    item->setPosition(item->position() + area.topLeft() - item->boundsIn(tarHolder_).topLeft());
}

void GuidePanelNew::uncover(Node* item, const Rect& area) {
    // Only the parts of the item's own screen that lie above the part that holds it: within that part, what is drawn
    // over the item (a name over a stage) goes with it, and the layers over the screens cover it on purpose.
    Node* part = item;
    while (part->parent() && !cast<const BaseFace>(part->parent()) && !cast<const BasePanel>(part->parent()))
        part = part->parent();
    Sprite* screen = part->parent();
    if (!screen) return;
    for (int index = screen->childIndex(part) + 1; index < screen->numChildren(); ++index)
        hideOver(screen->childAt(index), area);
}

void GuidePanelNew::hideOver(Node* node, const Rect& area) {
    const bool ours = node == holder_ || node == tarHolder_ || node == frameHolder_;
    if (ours || !node->visible() || node->alpha() <= 0 || !node->boundsIn(holder_).intersects(area)) return;
    // A layer as large as the screen is looked into; a picture that large is a backdrop or a mask, meant to cover.
    const Rect bounds = node->boundsIn(holder_);
    if (bounds.width * bounds.height <= canvas().width * canvas().height * largestCoverShare) {
        node->setVisible(false);
        uncovered_.emplace_back(node);
    } else if (auto* layer = dynamic_cast<Sprite*>(node)) {
        for (const auto& child : layer->children()) hideOver(child, area);
    }
}

void GuidePanelNew::placeSkipButton(const Rect& target, const Node* targetItem) {
    const Size box{skipButton_->width(), skipButton_->height()};
    const Rect screen = canvas();
    const HintRoom room = HintRoom::around(target, holder_, screen, {holder_, tarHolder_, frameHolder_}, targetItem);
    skipButton_->setPosition(room.choose({{screen.right() - skipMargin - box.width, belowChat},
                                          {skipMargin, belowClock},
                                          {skipMargin, screen.bottom() - aboveLowerBar - box.height}},
                                         box));
}

void GuidePanelNew::placePen(int style, const Rect& pointedAt) {
    const auto side = sideOf(style, style >= penAlone ? penAlone : penAndMessage);
    Tween::killTweensOf(pen_);
    pen_->rest();
    pen_->setVisible(side.has_value());
    if (!side) return;
    Tween::to(pen_, penFlightTime)
        .position(beside(pointedAt, *side, nearGap))
        .rotation(GuidePen::rotationFor(*side))
        .ease(Ease::expoOut)
        .onComplete({pen_, &GuidePen::nudge});
}

void GuidePanelNew::placeMessage(int style, std::string_view markup, const Rect& pointedAt, const Rect& target,
                                 const Node* targetItem) {
    message_->setMarkup(markup);
    const Size box = message_->boxSize();
    HintRoom room = HintRoom::around(pointedAt, holder_, canvas(), {holder_, tarHolder_, frameHolder_}, targetItem);
    if (target != pointedAt && !target.empty()) room.controls.push_back(target);
    room.controls.push_back(skipButton_->boundsIn(holder_));
    // A place of the step's own, then the sides of what it points at.
    const auto from = [&](Point wanted) {
        std::vector<Point> places{wanted};
        if (!pointedAt.empty()) std::ranges::copy(room.sides(Side::Below, nearGap, box), std::back_inserter(places));
        return room.choose(places, box);
    };
    if (const auto side = sideOf(style, penAndMessage)) {
        message_->glideTo(room.choose(room.sides(*side, gapBehindPen, box), box));
    } else if (const auto side = sideOf(style, messageAlone)) {
        message_->glideTo(room.choose(room.sides(*side, nearGap, box), box));
    } else if (markup.empty()) {
        message_->hide();
    } else if (style == centred) {
        message_->showAt(from(centredOnCanvas(box) + pointedAt.topLeft()));
    } else {
        message_->glideTo(from(message_->position()));
    }
}
