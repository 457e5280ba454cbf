#include "view/common/prompts/TipPanels.h"

#include <algorithm>

#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "platform/Tween.h"
#include "platform/Utf.h"
#include "platform/display/Filter.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "utils/DisplayUtils.h"
#include "utils/TextStyle.h"
#include "utils/TextUtils.h"
#include "view/common/prompts/CutTip.h"

namespace {

constexpr std::size_t mostStanding = 6;
constexpr double riseSeconds = 2, riseDistance = 70;
constexpr double messageTipTime = 1000;  // milliseconds
constexpr Size messageBox{400, 124};
constexpr Color tipEdge = 0x0A1F00;

int phoneTipSize() { return toInt(32 * GameConfig::layoutScale()); }

struct Look {
    double firstAboveMiddle;  // how far above the stage's middle the first standing tip begins
    TextStyle::TextSize textSize;
};
constexpr Look phoneLook{.firstAboveMiddle = 100, .textSize = &phoneTipSize};
constexpr Look ipadLook{.firstAboveMiddle = 80, .textSize = 16};
constexpr Look webLook{.firstAboveMiddle = 100, .textSize = 16};
const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

Ref<CutTip> makeTip(const std::string& markup, double width) {
    const auto tip = make<CutTip>();
    TextUtils::setUp(
        tip, markup,
        {.size = look().textSize(), .color = 0x33FF00, .align = Align::Center, .width = width, .markup = true});
    // A thick dark edge and a soft shadow around it, so that the green reads over light buttons and pictures too.
    tip->setFilters({TextUtils::getGlowFilter(tipEdge, 40), GlowFilter{tipEdge, 0.7, 14, 14, 3, 2}});
    return tip;
}

/// The height of what a tip shows, in its own pixels: of its text, or of its box where that was cut.
double shownHeight(const TextField& tip) {
    return tip.autoSize() == AutoSize::None ? tip.height() / tip.scaleY() - 2 * TextField::gutter : tip.textHeight();
}

}  // namespace

TipQueue::TipQueue() : timer_(1000.0 / ticksPerSecond) { timer_.ticked.connect(this, &TipQueue::tick); }

void TipQueue::offer(Callback<Standing()> show) {
    if (standing_.size() < mostStanding) {
        standing_.push_back(show());
    } else {
        waiting_.push_back(std::move(show));
    }
    timer_.start();
}

void TipQueue::tick() {
    for (Standing& one : standing_) {
        if (--one.ticksLeft <= 0) dismiss(one.tip);
    }
    std::erase_if(standing_, [](const Standing& one) { return one.ticksLeft <= 0; });
    if (!waiting_.empty() && standing_.size() < mostStanding) {
        standing_.push_back(waiting_.front()());
        waiting_.pop_front();
    }
    if (standing_.empty()) timer_.stop();
}

void AutoTipPanel::alert(const std::string& markup, int seconds, double width, std::optional<Point> centre) {
    offer({this, [=, this] { return Standing{show(markup, width, centre), seconds * ticksPerSecond}; }});
}

Ref<TextField> AutoTipPanel::show(const std::string& markup, double width, std::optional<Point> centre) {
    const int size = look().textSize();
    // Never wider than the stage, so that a long line wraps instead of running off both sides.
    const auto tip =
        makeTip(markup, std::min(width != 0 ? width : (Utf::length(markup) + 1.0) * size, StageManager::stageWidth()));
    double y = (toInt(StageManager::stageHeight()) >> 1) - look().firstAboveMiddle;
    for (const Standing& one : standing_) y += shownHeight(*one.tip) + size;
    DisplayUtils::addChild(tip, holder);
    if (centre) {
        const Point at = tip->parent() ? tip->parent()->globalToLocal(*centre) : *centre;
        // A long text from the server keeps the lines that fit, so that it runs neither off the screen nor to its edge.
        tip->keepWithin(2 * (std::min(at.y, StageManager::stageHeight() - at.y) - size));
        tip->setPosition(at.x - tip->width() / 2, at.y - tip->height() / 2);
    } else {
        tip->keepWithin(StageManager::stageHeight() - size - y);
        tip->setPosition((StageManager::stageWidth() - tip->width()) / 2, y);
    }
    return tip;
}

void AutoTipPanel::dismiss(TextField* tip) {
    Tween::to(tip, riseSeconds).y(tip->y() - riseDistance).onComplete({tip, &Node::removeFromParent});
}

void MessageTipPanel::alert(const std::string& markup, Point stagePoint, Centering centering, double width,
                            const Rect& window) {
    offer({this, [=, this] { return Standing{show(markup, stagePoint, centering, width, window), 1}; }});
}

Ref<TextField> MessageTipPanel::show(const std::string& markup, Point stagePoint, Centering centering, double width,
                                     const Rect& window) {
    const auto scale = GameConfig::layoutScale();
    const auto tip = makeTip(markup, width);
    GameConfig::resetRect(tip);
    const double middle = centering == Centering::OnStage   ? StageManager::stageWidth() / 2
                          : centering == Centering::OnPoint ? stagePoint.x
                                                            : stagePoint.x + messageBox.width * scale / 2;
    const double spareHeight = deviceLook().spaceBelow();
    // The lines stand about the middle of the box below the point (their box reaching a gutter beyond them, its top
    // rounded), and as far above it as below within the window.
    const double lineMiddle =
        stagePoint.y + 50 + (messageBox.height * scale - 20) / 2 + TextField::gutter + spareHeight / 2;
    const bool inWindow = window.height > 0;
    const double windowTop = inWindow ? window.y : 0,
                 windowBottom = inWindow ? window.bottom() : StageManager::stageHeight();
    tip->keepWithin(2 * std::min(lineMiddle - windowTop, windowBottom - lineMiddle) - 1);
    // The middle of the lines as the stage shows them, which the phone scales.
    const double shown = tip->height() - 2 * TextField::gutter;
    const double withinBox = toInt((messageBox.height * scale - (shown + 20)) / 2) + 50;
    tip->setPosition(middle - tip->width() / 2, stagePoint.y + withinBox + spareHeight / 2);
    DisplayUtils::addChild(tip, holder);
    return tip;
}

void MessageTipPanel::dismiss(TextField* tip) { Clock::setTimeout(messageTipTime, {tip, &Node::removeFromParent}); }
