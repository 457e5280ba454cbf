/*
 * Draws one side's speech panel and fills it line by line. `build` makes the parts from two sets
 * of measures, one picked by `look()` and one by the side, and `show` and `stop` work on those
 * parts, so they must come after it. `show` places the panel, starts the arrow and then replaces
 * the words, name and portrait together.
 */
#include "components/talk/TalkPan.h"

#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "components/PopUpDownEffect.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "utils/TextUtils.h"

namespace {

// Measures that both sides share, except for the portrait's x, which only the right side takes
// from here.
struct Look {
    double height, portraitHeight, rightPortraitX;
    int nameSize, wordsSize;
    double wordsWidth, arrowY;
};
constexpr Look phoneLook{.height = 171,
                         .portraitHeight = 286,
                         .rightPortraitX = 460,
                         .nameSize = 28,
                         .wordsSize = 24,
                         .wordsWidth = 400,
                         .arrowY = 135};
constexpr Look tabletLook{.height = 145,
                          .portraitHeight = 375,
                          .rightPortraitX = 360,
                          .nameSize = 16,
                          .wordsSize = 13,
                          .wordsWidth = 280,
                          .arrowY = 120};

struct SideLook {
    const char* background;
    double wordsX, arrowX;
};
constexpr SideLook leftLook{.background = "webTalkPanLeftBg", .wordsX = 180, .arrowX = 420};
constexpr SideLook rightLook{.background = "webTalkPanRightBg", .wordsX = 80, .arrowX = 130};

constexpr double nameY = 10, wordsY = 45, wordsHeight = 90, leftPortraitX = 200;
constexpr int arrowRate = 3;

const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

// With its children out of the way of touches, a tap on the words or the portrait lands on the
// panel itself and reaches `onTap_`.
TalkPan::TalkPan(Side side, Callback<> onTap) : side_(side), onTap_(std::move(onTap)) { setChildrenTouchable(false); }

void TalkPan::build() {
    const bool left = side_ == Side::Left;
    const SideLook& own = left ? leftLook : rightLook;
    background_ = addPicture(this, own.background);
    name_ = add(TextUtils::createTextField("", {.size = look().nameSize, .color = 0xFFFF00}), {0, nameY});

    // The y is negative, so the portrait rises above the panel: 171 - 286 = -115 with the phone
    // look.
    portrait_ = add(make<GameImage>(GameImageType::SECRETARY_BODY, true),
                    {left ? leftPortraitX : look().rightPortraitX, look().height - look().portraitHeight});
    if (left) portrait_->setScaleX(-1);

    arrow_ = add(make<PopUpDownEffect>(make<Bitmap>(EmbedResource::getEmbedResource("webTalkArrow"))),
                 {own.arrowX, look().arrowY});
    arrow_->rate = arrowRate;
    // The last point equals the first, so a repeat starts without a jump.
    arrow_->path = {{0, 1}, {0, 3}, {0, 5}, {0, 6}, {0, 5}, {0, 3}, {0, 1}};

    const Label words{.size = look().wordsSize,
                      .color = 0xFFFFFF,
                      .width = look().wordsWidth,
                      .height = wordsHeight,
                      .multiline = true};
    words_ = add(TextUtils::createTextField("", words), {own.wordsX, wordsY});
}

void TalkPan::show(std::string_view name, std::string_view markup, int photoId) {
    placeOnStage();
    arrow_->start();
    // Empty words leave the old name and portrait standing as well, while the arrow already runs
    // again.
    if (markup.empty()) return;
    words_->setMarkup(markup);
    name_->setText(name);
    // Centres the name on the background, which needs the new text set first, as its width enters
    // the sum.
    name_->setX((background_->width() - name_->width()) / 2);
    portrait_->setImagePath(PathProxy::getSecretaryBodyPath(photoId));
}

void TalkPan::stop() { arrow_->stop(); }

void TalkPan::placeOnStage() {
    // Sets the scaled background flush with the stage's right edge: a stage of 960 and a
    // background of 500 at scale 1 give x = 460. The left panel's x is not touched here.
    if (side_ == Side::Right) setX(StageManager::stageWidth() - background_->width() * deviceLook().widthScale());
    setY(deviceLook().talkFoot() - look().height);
}
