/*
 * Runs a throw button through its states: idle, rolling, die shown and in a task. A tap only
 * reports through onThrow_; showThrow later brings the face, loads the strip and plays it, and
 * rolled shows the die and reports through onRolled_. setState alone decides which picture is
 * visible and whether the task timer runs.
 */
#include "view/dice/ShakeEffect.h"

#include "components/Pictures.h"
#include "lang/Texts.h"
#include "platform/Clock.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/EmbedResource.h"
#include "view/common/Labels.h"

namespace {

constexpr const char* sheet = "webShakeEffect";
constexpr const char* dieFaces[] = {"webPointOne",  "webPointTwo",  "webPointThree",
                                    "webPointFour", "webPointFive", "webPointSix"};
constexpr std::int64_t tapLock = 400;  // milliseconds
constexpr int frameTime = 70, bulletKinds = 4;
constexpr Point rollAt{30, 60};
constexpr Color taskInk = 0xFFF100;

}  // namespace

void ShakeEffect::build() {
    throw_ = addPicture(this, "webChuangGuanThrowBtn");
    die_ = addPicture(this, dieFaces[0], {1, 1});
    die_->setVisible(false);
    inTask_ = addLabel(this, "", {-50, 14, 160, 30}, {.size = 24, .color = taskInk, .align = Align::Center});
    inTask_->setVisible(false);
    roll_ = make<Effect>(this);
    roll_->setOffsetPostion(rollAt.x, rollAt.y);
    timer_.ticked.connect(this, &ShakeEffect::tick);
}

void ShakeEffect::setState(State state) {
    state_ = state;
    throw_->setVisible(state == IDLE);
    die_->setVisible(state == DIE_SHOWN);
    inTask_->setVisible(state == TASK);
    timer_.stop();
    if (state == TASK) timer_.start();
}

void ShakeEffect::tapItem(Event&) {
    // Taps count only in the idle state and at least 400 ms after the last accepted one.
    if (state_ != IDLE || Clock::now() < lockedUntil_) return;
    lockedUntil_ = Clock::now() + tapLock;
    onThrow_();
}

void ShakeEffect::showThrow(int face) {
    // Takes faces 1 to 6 without a check: face 1 reads index 0, and anything outside would read
    // past the array.
    die_->setImage(EmbedResource::getEmbedResource(dieFaces[face - 1]));
    rollWanted_ = true;
    // Without the strip the die shows at once, so that the throw still ends.
    CommonEffectPngResource::loadEffectResource(sheet, {this, &ShakeEffect::play}, {this, &ShakeEffect::rolled});
}

void ShakeEffect::play() {
    if (!rollWanted_) return;
    setState(ROLLING);
    roll_->setSource(CommonEffectPngResource::getEffect(sheet));
    roll_->show(1, Effect::onTop, frameTime, {this, &ShakeEffect::rolled});
}

void ShakeEffect::rolled() {
    // Both a failed load and the end of the strip lead here; clearing the flag lets only the first
    // of them finish the throw.
    if (!std::exchange(rollWanted_, false)) return;
    setState(DIE_SHOWN);
    roll_->dispose();
    // Comes last, so that a state set by the callback is not overwritten.
    onRolled_();
}

void ShakeEffect::tick() {
    std::string text = tr("chuang_guan_tasking");  // In Quest
    for (int i = 0; i < bullets_; ++i) text += "\u2022";
    inTask_->setText(text);
    // Runs 0, 1, 2, 3 and back to 0, so the text grows to three bullets and then starts bare
    // again.
    bullets_ = (bullets_ + 1) % bulletKinds;
}
