/*
 * Draws one convoy, moves it along the lane by the time left on its record, and turns presses and
 * mouse moves into requests for details or an intercept. Until setData has bound a record, ticks
 * and touches do nothing. After that a doMove call either uses up a waiting tick or takes the
 * elapsed time off the record and places the plane. Under the mouse it borrows the one shared
 * FightEffect as a child.
 */
#include "view/escort/FeiJi.h"

#include "components/Pick.h"
#include "model/PlayerDataLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/EscortCGMessage.h"
#include "platform/Random.h"
#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "utils/ColorUtil.h"
#include "view/common/tips/AskedTips.h"
#include "view/escort/FightEffect.h"

namespace {

constexpr FeiJi::Look phoneLook{.picture = "huhangJiXing", .interceptOwn = true, .tapTips = true};
constexpr FeiJi::Look ipadLook{.picture = "webhuhangJiXing", .interceptOwn = false, .tapTips = true};
constexpr FeiJi::Look webLook{.picture = "webhuhangJiXing", .interceptOwn = false, .tapTips = false};
constexpr Point effectPlace{50, 50};
constexpr int kinds = 5;

}  // namespace

const FeiJi::Look& FeiJi::look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

void FeiJi::build() { picture_ = add(make<Bitmap>()); }

void FeiJi::setData(EscortorBaseInfoData* record) {
    if (!record) return;
    data_ = record;
    // The kinds are 1 to 5; one that the client does not know is drawn as the first.
    const int kind = record->messengerId >= 1 && record->messengerId <= kinds ? record->messengerId : 1;
    picture_->setImage(EmbedResource::getEmbedResource(look().picture + std::to_string(kind)));
    // 1 with a chance of 0.4, 2 or 3 with 0.3 each.
    HeartCount_ = heartCount_ = int(Random::real() * 10) % 3 + 1;
    moveEnd_ = false;
    own() ? ColorUtil::addColorRing(picture_) : ColorUtil::removeColorRing(picture_);
    // Starting the clock here keeps the time before the binding from being taken off at the first
    // step.
    pretime_ = GameConfig::stamp;
}

bool FeiJi::own() const {
    const Ref<const HumanInfoData> human = PlayerDataLocator::getInstance()->humanInfo;
    return data_ && human && data_->playerId == human->UUID.get();
}

double FeiJi::photoWidth() const { return picture_->width(); }
double FeiJi::photoHeight() const { return picture_->height(); }

double FeiJi::xOf(int remainTime) const {
    // A missing or zero total counts as 1, which avoids a division by zero. On a lane of 910 with
    // a total of 60000, a time left of 15000 gives 910 * 0.75 = 682.5.
    const int total = data_ && data_->totalTime > 0 ? data_->totalTime : 1;
    return totalWidth_ * (1 - double(remainTime) / total);
}

void FeiJi::doMove() {
    if (moveEnd_ || !data_) return;
    // With HeartCount_ at 2, two calls just count down and the third one moves the plane.
    if (heartCount_ > 0) {
        --heartCount_;
        return;
    }
    // Takes off the real time since the last step rather than a fixed amount per tick, so a late
    // tick does not make the plane lag.
    data_->remainTime -= s32(GameConfig::stamp - pretime_);
    setX(xOf(data_->remainTime));
    pretime_ = GameConfig::stamp;
    heartCount_ = HeartCount_;
    moveEnd_ = data_->remainTime <= 0;
}

void FeiJi::showTips(Event& event) {
    if (!data_) return;
    // Copied for the button, since this plane may be bound to another record while the tip is
    // still open.
    const Long owner = data_->playerId;
    AskedTips::Buttons buttons;
    if (!own() || look().interceptOwn) buttons.left = {this, [owner] { EscortCGMessage::CG_ATTACK_ESCORTOR(owner); }};
    if (look().tapTips)
        AskedTips::ask(MessageType::GC_SHOW_ESCORTOR_DETAIL_INFO, this, event.stagePoint, std::move(buttons));
    EscortCGMessage::CG_REQUEST_ESCORTOR_DETAIL_INFO(owner);
}

void FeiJi::mouseOver(Event& event) {
    if (!data_ || own()) return;
    ColorUtil::addColorRing(picture_);
    const Point at = globalToLocal(event.stagePoint);
    if (at.x < 0 || at.y < 0 || at.x > photoWidth() || at.y > photoHeight()) return;
    FightEffect* effect = FightEffect::getInstance();
    effect->show(data_);
    add(Ref<FightEffect>(effect), effectPlace);
}

void FeiJi::mouseOut(Event& event) {
    if (!data_ || own()) return;
    ColorUtil::removeColorRing(picture_);
    const Point at = globalToLocal(event.stagePoint);
    // The swords lie over the picture, so the mouse may leave the plane for them while still
    // inside its bounds; they must stay to be tapped.
    if (at.x >= 0 && at.y >= 0 && at.x <= photoWidth() && at.y <= photoHeight()) return;
    FightEffect* effect = FightEffect::getInstance();
    // The shared effect may already hang on another convoy, which this plane must not disturb.
    if (effect->parent() == this) effect->stop();
}
