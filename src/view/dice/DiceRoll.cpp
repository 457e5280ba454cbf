/*
 * Plays a strip of rolling dice and then lifts a cup off the table. The path is play, playStrip,
 * uncover, lifted, with a step of the table called along the way. First wanted_ and then lifting_
 * marks the roll as alive, and stop clears both, so callbacks that come late check them before
 * going on.
 */
#include "view/dice/DiceRoll.h"

#include "components/Pictures.h"
#include "platform/Tween.h"
#include "platform/display/Bitmap.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"

namespace {

constexpr int frameTime = 70;
constexpr double liftTime = 1, cupTurn = 45;  // seconds, degrees

}  // namespace

void DiceRoll::build() {
    cup_ = addPicture(this, cupPicture_);
    cup_->setVisible(false);
    effect_ = make<Effect>(this);
    effect_->setOffsetPostion(stripAt_.x, stripAt_.y);
}

void DiceRoll::play(int passes, Point cupAt, Point cupTo) {
    // A roll under way gives way: its cup comes back to cover this one, and its end never comes.
    stop();
    cupAt_ = cupAt;
    cupTo_ = cupTo;
    wanted_ = true;
    if (CommonEffectPngResource::getEffect(strip_)) return playStrip(passes);
    CommonEffectPngResource::loadEffectResource(strip_,
                                                {this,
                                                 [this] {
                                                     if (wanted_) playStrip(1);
                                                 }},
                                                {this, [this] {
                                                     // A failed fetch still uncovers the result, so the
                                                     // table is not left waiting.
                                                     if (wanted_) uncover(false);
                                                 }});
}

void DiceRoll::replay(int passes) { playStrip(passes); }

void DiceRoll::playStrip(int passes) {
    effect_->dispose();
    effect_->setSource(CommonEffectPngResource::getEffect(strip_));
    // Over everything on the table, and so is the cup.
    if (parent()) parent()->addChild(this);
    effect_->show(passes, Effect::onTop, frameTime, {this, [this] { uncover(true); }});
    steps_.started();
}

void DiceRoll::uncover(bool withCup) {
    wanted_ = false;
    effect_->dispose();
    // Set before the callback so that a stop or a new play from inside it shows: both clear the
    // flag, and the lift is then left out.
    lifting_ = true;
    steps_.uncovered();
    if (!lifting_) return;
    if (!withCup) {
        lifting_ = false;
        return steps_.ended();
    }
    cup_->setPosition(cupAt_);
    // The last lift left the cup turned by 45 degrees.
    cup_->setRotation(0);
    cup_->setVisible(true);
    Tween::to(cup_, liftTime).position(cupTo_).rotation(cupTurn).onComplete({this, &DiceRoll::lifted});
}

void DiceRoll::lifted() {
    // Cleared before the step, so rolling() is already false there and the table can start a new
    // roll.
    lifting_ = false;
    cup_->setVisible(false);
    steps_.ended();
}

void DiceRoll::stop() {
    wanted_ = false;
    lifting_ = false;
    // Without this the tween would complete and call ended for a roll that was stopped.
    Tween::killTweensOf(cup_);
    cup_->setVisible(false);
    effect_->dispose();
}
