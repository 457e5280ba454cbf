/*
 * Draws one event of a list as a bar, and makes the scrolling list of such bars. `build` lays the
 * parts out once from the look, and `setData` refills them whenever the bar is given an event. The
 * glow needs both an event that asks for it and a loaded strip, so `pending_` remembers a wish
 * that came before the strip, and `onCompleteHandler` fulfils it.
 */
#include "view/common/lists/ActivityBar.h"

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/PathProxy.h"
#include "view/common/Labels.h"

namespace {

constexpr int glowFrameTime = 150;
constexpr int barsInView = 4;
constexpr double barGap = 3;
constexpr Color nameInk = 0xFFF100, textInk = 0xFFFFFF, stateInk = 0x22AB37;

}  // namespace

// The look is held by reference here and in each bar, so it must outlive the list. On the phone a
// row takes 88 + 3 = 91, and the view is 4 * 91 = 364 high.
Ref<RowList<ActivityBar>> ActivityBar::makeList(const Object* owner, const Look& look, void (*join)(int),
                                                Callback<void(ActivityBar&, int)> fill) {
    const double row = look.size.height + barGap;
    return RowList<ActivityBar>::create(
        {.step = {0, row}, .view = {look.size.width, barsInView * row}},
        {.make = {owner,
                  [&look, join] {
                      return make<ActivityBar>(look, Callback<void(int)>{forever, join});
                  }},
         .fill = std::move(fill)});
}

void ActivityBar::build() {
    const Look& look = look_;
    const double width = look.size.width, height = look.size.height;
    addFrame(this, look.ground, {0, 0, width, height});
    // All places follow from the bar's size. For 480 by 88 the icon's side is 78, the text starts
    // at 90, a line is 80 / 3 high, the state's column is 124.8 wide, and 259.2 remain for the
    // text.
    const double iconSide = height - 10;
    if (look.iconFrame) addFrame(this, look.iconFrame, {5, 5, iconSide, iconSide});
    icon_ = add(make<GameImage>(GameImageType::GAME_COMMON, true), {9, 9});
    icon_->setWidth(iconSide - 8);
    icon_->setHeight(iconSide - 8);
    const double textX = iconSide + 12, line = (height - 8) / 3, side = width * 0.26;
    const double textWidth = width - textX - side - 6;
    const Label text{.size = look.textSize, .color = textInk};
    name_ = addLabel(this, "", {textX, 4, textWidth, line}, {.size = look.textSize, .color = nameInk, .bold = true});
    time_ = addLabel(this, "", {textX, 4 + line, textWidth * 0.6, line}, text);
    stateDesc_ = addLabel(this, "", {textX + textWidth * 0.6, 4 + line, textWidth * 0.4, line}, text);
    desc_ = addLabel(this, "", {textX, 4 + 2 * line, textWidth, line}, text);
    stateTxt = addLabel(this, "", {width - side - 4, (height - line) / 2, side, line},
                        {.size = look.textSize, .color = stateInk, .align = Align::Center});
    // The id is read at the tap, not when the button is made, so a refilled bar joins the event
    // that it shows now.
    joinBtn = add(Button::create(tr(29), {this, [this] { join_(activityId_); }},  // Join
                                 {.skin = look.joinSkin, .hitFactor = look.joinHit}));
    // The skin, not the wider area that takes the taps, stands in the middle of the state's column, and so does the
    // glow around it.
    const Rect face = joinBtn->skin()->boundsIn(joinBtn.get());
    const Point middle{width - side / 2 - 4, height / 2};
    joinBtn->setPosition(middle.x - face.center().x, middle.y - face.center().y);
    effect_ = make<Effect>(this);
    effect_->setOffsetPostion(middle.x, middle.y);
    // Nothing is pending yet, so a strip that arrives before the first `setData` starts no glow;
    // `setData` then finds it by itself.
    CommonEffectPngResource::loadEffectResource(look.strip, {this, &ActivityBar::onCompleteHandler});
}

void ActivityBar::setData(int activityId, const Content& content) {
    activityId_ = activityId;
    icon_->setImagePath(PathProxy::getActivityIcon(content.icon));
    name_->setText(content.name);
    time_->setText(content.time);
    stateDesc_->setText(content.stateDesc);
    desc_->setText(content.desc);
    // The button and the state share one place, so exactly one of them is visible.
    const bool joins = !content.joinLabel.empty();
    joinBtn->setVisible(joins);
    stateTxt->setVisible(!joins);
    stateTxt->setText(content.state);
    if (joins) joinBtn->setLabel(content.joinLabel);
    // The last event's glow goes first, as the bar may now show an event without one.
    hideJoinEffect();
    if (joins && content.glows) showJoinEffect();
}

void ActivityBar::showJoinEffect() {
    const auto frames = CommonEffectPngResource::getEffect(look_.strip);
    // Without the strip the bar only waits: `glowing_` stays false until the frames are there.
    pending_ = !frames;
    if (!frames) return;
    effect_->setSource(frames.get());
    effect_->show(Effect::forEver, Effect::onTop, glowFrameTime, {}, false);
    glowing_ = true;
}

/// Also drops a glow that waits for its strip.
void ActivityBar::hideJoinEffect() {
    pending_ = glowing_ = false;
    effect_->dispose();
}

// An event that does not glow may have taken the bar during the load; `hideJoinEffect` has then
// cleared `pending_`.
void ActivityBar::onCompleteHandler() {
    if (pending_) showJoinEffect();
}
