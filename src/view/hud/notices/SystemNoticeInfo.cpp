/*
 * Scrolls notices from right to left across a clipped lane, moving them once a frame. Notices wait
 * in order of priority, and update moves the front one into the lane when the last running text
 * has gone far enough. Once nothing runs or waits, update stops itself, hides the strip and emits
 * the signal that it is empty. The visibility of the whole object is a separate switch: while it
 * is off, new notices are dropped, and only reshow turns it back on.
 */
#include "view/hud/notices/SystemNoticeInfo.h"

#include <algorithm>

#include "bridge/WebNavigateToURLManager.h"
#include "components/Button.h"
#include "components/Pick.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "utils/TextStyle.h"
#include "utils/TextUtils.h"

namespace {

struct Look {
    Point background;
    double backgroundWidth;  // stretched; the picture's own height
    Rect window;
    Point close;
    double entryX, textY;
    double speed;  // pixels a frame
    int textSize;
};
constexpr Look phoneLook{.background = {2, 0},
                         .backgroundWidth = 635,
                         .window = {19.5, 0, 560, 50},
                         .close = {590, 8},
                         .entryX = 640,
                         .textY = 10,
                         .speed = 3,
                         .textSize = 24};
constexpr Look tabletLook{.background = {30, 0},
                          .backgroundWidth = 490,
                          .window = {40, 0, 440, 30},
                          .close = {492, 5},
                          .entryX = 380,
                          .textY = 5,
                          .speed = 2,
                          .textSize = 18};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color ink = 0xFFF100;
constexpr int arenaTextSize = 18;
constexpr int closedTime = 5 * 60 * 1000;  // milliseconds

double rightEnd(const TextField* text) { return text->x() + text->width(); }

}  // namespace

SystemNoticeInfo::SystemNoticeInfo(Use use) : use_(use) {}

void SystemNoticeInfo::build() {
    strip_ = add(make<Sprite>());
    strip_->setVisible(false);
    strip_->add(make<NineSlice>(EmbedResource::getEmbedResource("webNoticeBg")), look().background)
        ->setWidth(look().backgroundWidth);
    lane_ = strip_->add(make<Sprite>(), look().window.topLeft());
    lane_->setClipRect(look().window);
    strip_->add(
        Button::create("", {this, &SystemNoticeInfo::closeForAWhile}, {.skin = "webNoticeBgClose", .hitFactor = 2}),
        look().close);
    // What lies beneath the strip stays within reach.
    for (Sprite* part : std::initializer_list<Sprite*>{this, strip_, lane_}) part->setTouchable(false);
    GameConfig::resetRect(this);
}

/// A field keeps its pixels, so scrolling it only moves a picture.
Ref<TextField> SystemNoticeInfo::makeText(const std::string& markup) const {
    // Only a text with a link takes touches, and the link is recognised by HREF in capitals. In
    // the arena, texts take none at all.
    const bool arena = use_ == Use::JingJiChang;
    const auto text =
        TextUtils::createTextField(markup, {.size = arena ? arenaTextSize : look().textSize,
                                            .color = ink,
                                            .touchable = !arena && markup.find("HREF") != std::string::npos,
                                            .bold = true,
                                            .markup = true});
    text->linkActivated.connect(forever, &WebNavigateToURLManager::linkTo);
    return text;
}

void SystemNoticeInfo::addInfo(const std::string& markup, int priority) {
    // A closed ticker does not store notices for later.
    if (!visible()) return;
    // Equal priorities keep their order of arrival: with 5, 3, 3 and 1 waiting, a new 3 goes in
    // just before the 1. Texts already running are not overtaken.
    const auto lower = std::ranges::find_if(waiting_, [=](const Notice& other) { return other.priority < priority; });
    waiting_.insert(lower, {makeText(markup), priority});
    strip_->setVisible(true);
    Clock::frame().connect(this, &SystemNoticeInfo::update);
}

void SystemNoticeInfo::update() {
    if (running_.empty() && waiting_.empty()) return stop();
    for (TextField* text : running_) text->setX(text->x() - look().speed);
    // The texts run in the order they entered, so the front one is the first to leave on the left.
    if (!running_.empty() && rightEnd(running_.front()) < 0) {
        running_.front()->removeFromParent();
        running_.pop_front();
    }
    // On the phone a text 200 wide enters at 640 and ends at 840. After 67 frames of 3 pixels its
    // end is at 639, below 640, and the next one is placed at 640 + 639 = 1279, which leaves a gap
    // of 640 between them.
    const double end = running_.empty() ? 0 : rightEnd(running_.back());
    if (waiting_.empty() || end >= look().entryX) return;
    running_.push_back(lane_->add(waiting_.front().text, {look().entryX + end, look().textY}));
    waiting_.pop_front();
}

void SystemNoticeInfo::stop() {
    // An idle strip costs nothing per frame; addInfo connects again.
    Clock::frame().disconnect(this);
    strip_->setVisible(false);
    // Sent last, so a listener finds the strip hidden and the frame handler gone.
    emptied.emit();
}

void SystemNoticeInfo::close() {
    waiting_.clear();
    running_.clear();
    lane_->removeChildren();
    stop();
    setVisible(false);
}

void SystemNoticeInfo::reshow() {
    // Only reopens the ticker; the strip itself appears with the next notice.
    if (!closedByPlayer_) setVisible(true);
}

void SystemNoticeInfo::closeForAWhile() {
    close();
    // Tells the player's own closing from a plain close, which reshow may undo at any time.
    closedByPlayer_ = true;
    const auto reopen = [this] {
        // Must be cleared first, or reshow would do nothing.
        closedByPlayer_ = false;
        reshow();
    };
    Clock::setTimeout(closedTime, {this, reopen});
}
