/*
 * Runs the stars as a chain: showStar lays out the places and drops the first, and each landing
 * swaps the fallen star for its twinkling effect, then starts the next drop or reports the end.
 * While a star falls, landed_ is its index. The list of places only grows, so later calls reuse
 * its entries.
 */
#include "components/ShockStarBar.h"

#include "components/ShockStarEffect.h"
#include "components/TipsHost.h"
#include "lang/Texts.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"

namespace {

constexpr const char* litSheet = "battleResultStarEffect";
constexpr Point litOffset{20, 40};
constexpr int litFrameTime = 100;
constexpr int mostStars = 3;
constexpr int tipWidth = 150;

}  // namespace

void ShockStarBar::build() { CommonEffectPngResource::loadEffectResource(litSheet); }

void ShockStarBar::showTips(Event& event) {
    TipsHost::show({tr("battle_star_tips"), event.stagePoint, tipWidth});  // The fewer rounds and the less damage...
}

void ShockStarBar::showStar(int count) {
    if (count < 1 || count > mostStars) return;
    // A star still falling from an earlier call would otherwise land into the new count.
    clear();
    count_ = std::size_t(count);
    landed_ = 0;
    while (places_.size() < count_) places_.push_back({make<ShockStarEffect>(), make<Effect>(this)});
    for (std::size_t i = 0; i < count_; ++i) {
        // With a space of 60, one star stands at 60, two at 30 and 90, three at 0, 60 and 120.
        const double x = (double(i) + (mostStars - count) / 2.0) * space_;
        places_[i].star->setX(x);
        places_[i].lit->setOffsetPostion(x + litOffset.x, litOffset.y);
    }
    dropStar();
}

void ShockStarBar::clear() {
    for (const Place& place : places_) {
        place.star->clear();
        place.lit->dispose();
    }
}

void ShockStarBar::dropStar() {
    const auto star = add(places_.at(landed_).star);
    star->onEffectComplete = {this, &ShockStarBar::starLanded};
    star->start();
}

void ShockStarBar::starLanded() {
    const Place& place = places_.at(landed_++);
    // Without the sheet the plain star stays.
    if (const auto frames = CommonEffectPngResource::getEffect(litSheet)) {
        removeChild(place.star);
        place.lit->setSource(frames);
        place.lit->show(Effect::forEver, Effect::onTop, litFrameTime);
        place.lit->update();  // or the place would be empty for a frame
    }
    landed_ < count_ ? dropStar() : onAllEnd();
}
