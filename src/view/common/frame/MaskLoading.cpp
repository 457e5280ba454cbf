/*
 * Covers the stage for as long as a queue of waits, oldest first, holds an entry. The wait that
 * finds the queue empty puts up the surface and, when animated, starts the timer and loads the
 * wheel; later ones only join the queue. A wait leaves when its key is lowered, when one of its
 * replies arrives or when the timer has counted enough ticks, and the last to leave takes the mask
 * down. The functions at the end all work on one shared mask.
 */
#include "view/common/frame/MaskLoading.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "components/Pick.h"
#include "net/base/GameSocket.h"
#include "platform/Timer.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "utils/DisplayUtils.h"

namespace {

constexpr const char* waitingEffect = "webLoadWaiting";
constexpr int frameTime = 100;  // milliseconds
constexpr int secondsToExpire = 5;

// The iPad's wheel has its place on the stage; a phone and a web page, of any size, centre it.
struct Look {
    std::optional<Point> wheel;  // in the stage, or none for the stage's centre
};
constexpr Look phoneLook{.wheel = std::nullopt};
constexpr Look ipadLook{.wheel = Point{542, 300}};
constexpr Look webLook{.wheel = std::nullopt};
const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

class BusyMask final : public Sprite {
public:
    struct Wait {
        MaskKey key;
        std::vector<int> replies;
    };

    void build() override {
        timer_.ticked.connect(this, &BusyMask::tick);
        GameSocket::getInstance()->arrived.connect(this, &BusyMask::arrived);
    }

    void raise(MaskKey key, std::vector<int> replies, bool animate) {
        pending.push_back({key, std::move(replies)});
        // A new wait restarts the count for the whole queue. With waits raised at 0 and just after
        // 3 seconds, the first expires at about 8 seconds and the second at about 13.
        seconds_ = 0;
        if (pending.size() > 1) return;
        // The alpha of 0 keeps the surface unseen, while the rectangle still gives it the size of
        // the stage as it is now.
        graphics()
            .clear()
            .beginFill(0x000000, 0)
            .drawRect(0, 0, StageManager::stageWidth(), StageManager::stageHeight());
        DisplayUtils::addChild(this, MaskLoading::holder);
        if (!animate) return;
        timer_.start();
        CommonEffectPngResource::loadEffectResource(waitingEffect, {this, &BusyMask::playAnimation});
    }

    void lower(MaskKey key) {
        if (const auto oldest = std::ranges::find(pending, key, &Wait::key); oldest != pending.end())
            pending.erase(oldest);
        if (pending.empty()) takeDown();
    }

    /// One reply answers one request: the oldest wait that it ends.
    void arrived(int id) {
        // With waits for {3, 4} and {4}, the first arrival of 4 ends the former and the second
        // ends the latter. A reply that no wait names changes nothing.
        const auto oldest = std::ranges::find_if(
            pending, [id](const Wait& wait) { return std::ranges::find(wait.replies, id) != wait.replies.end(); });
        if (oldest == pending.end()) return;
        pending.erase(oldest);
        if (pending.empty()) takeDown();
    }

    void takeDown() {
        pending.clear();
        removeFromParent();
        timer_.stop();
        animation_->dispose();
    }

    std::deque<Wait> pending;

private:
    void playAnimation() {
        // The effect may finish loading after the mask has gone; the stopped timer tells this, and
        // no wheel is started.
        if (!timer_.running()) return;
        const Point anchor =
            look().wheel.value_or(Point{StageManager::stageWidth(), StageManager::stageHeight()} * 0.5);
        animation_->setOffsetPostion(anchor.x, anchor.y);
        animation_->setSource(CommonEffectPngResource::getEffect(waitingEffect));
        animation_->show(Effect::forEver, Effect::onTop, frameTime);
    }

    void tick() {
        if (++seconds_ < secondsToExpire) return;
        seconds_ = 0;
        // Only the oldest goes, and the next gets a full count of its own. The queue has an entry
        // here because takeDown stops the timer.
        pending.pop_front();
        if (pending.empty()) takeDown();
    }

    Timer timer_{1000};
    int seconds_ = 0;
    const Ref<Effect> animation_ = make<Effect>(this);
};

}  // namespace

void MaskLoading::awaitReply(MaskKey key, std::initializer_list<int> replies) {
    singleton<BusyMask>()->raise(key, replies, true);
}
// Without replies no message can end this wait.
void MaskLoading::show(MaskKey key, bool animate) { singleton<BusyMask>()->raise(key, {}, animate); }
void MaskLoading::hide(MaskKey key) { singleton<BusyMask>()->lower(key); }
void MaskLoading::closeAllShow() { singleton<BusyMask>()->takeDown(); }
bool MaskLoading::inShowing() { return !singleton<BusyMask>()->pending.empty(); }
