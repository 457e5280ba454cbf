/*
 * Draws the tower's face for the phone, the web and the iPad from one body of code: three tables
 * hold the places, skins, text numbers and path functions that differ, and the base class refers
 * to one of them. initFace builds the children once, in drawing order, then subscribes to
 * SkyscraperModelLocator and draws at once if a state is already there. From then on stateChanged
 * leads to refresh, which rewrites the texts, the figures and the fight button from the state.
 * When a floor has been passed, refresh goes on to drop, and the end of that tween starts the pass
 * effect.
 */
#include "view/tower/SkyscraperFace.h"

#include <cmath>
#include <initializer_list>

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "model/SecretaryModelLocator.h"
#include "model/SkyscraperModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/SkyscraperCGMessage.h"
#include "platform/Numbers.h"
#include "platform/Tween.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/events/BattleEvents.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/links/Doors.h"
#include "view/tower/SkyscraperTaker.h"

namespace {

// Names the sheet both where it is loaded ahead in initFace and where it is shown in
// showPassEffect, so the two have to stay the same name.
constexpr const char* passedSheet = "webChuangGuanPassed";
// The figures hang for 0.5 s and fall for 0.7 s, so the pass effect is asked for 1.2 s after the
// refresh that found the floor passed.
constexpr double dropDelay = 0.5, dropTime = 0.7;  // seconds
constexpr Color grey = 0x808080;

// The fight button's corner lies inside cannotFight, since refresh shows either the button or a
// text there. The hint sits inside hintBox, 15 px in from its left and right edges, so the two
// move together. The figures are 130 wide and 140 apart, which leaves 10 px between neighbours,
// and they fall 321 px, from 270 to 591.
const SkyscraperFaceBase::Look phoneTowerLook{.background = "skyscraperBg",
                                              .title = "skyscraperTitle",
                                              .box = "HuhangInfo",
                                              .room = "skyscraperChatroom",
                                              .roomMask = "skyscraperChatroomMask",
                                              .exchangeSkin = "buttonshortRed",
                                              .titleAt = {190, 20},
                                              .infoBox = {30, 100, 580, 200},
                                              .hintBox = {160, 820, 450, 120},
                                              .floorLine = {60, 120, 320, 36},
                                              .progressLine = {60, 170, 320, 36},
                                              .luckLine = {60, 230},
                                              .enemyName = {160, 420, 450, 36},
                                              .roomAt = {160, 470},
                                              .fightAt = {430, 170},
                                              .cannotFight = {380, 150, 220, 110},
                                              .hint = {175, 832, 420, 100},
                                              .chief = {10, 600, 150, 220},
                                              .figureWidth = 130,
                                              .figureHeight = 190,
                                              .leftFigure = 180,
                                              .middleFigure = 320,
                                              .rightFigure = 460,
                                              .dropFrom = 270,
                                              .rest = 591,
                                              .back = {23, 860},
                                              .textSize = 32,
                                              .titleSize = 28,
                                              .glow = true,
                                              .fitted = true,
                                              .floorText = 20062,     // Located    No.
                                              .tierText = 20063,      // Tier
                                              .progressText = 20064,  // Progress
                                              .luckText = 20065,      // Luck
                                              .passedText = 20066,    // Pass stage
                                              .figurePath = &PathProxy::getSecretaryBodyPath,
                                              .chiefPath = &PathProxy::getSecretaryBodyPath};
// Has to stand above ipadTowerLook, which is computed from it when the program starts. The figures
// fall 103 px here, from 270 to 373, and take the small body pictures while the chief secretary
// takes the big one; on the phone both use the same path function.
const SkyscraperFaceBase::Look webTowerLook{.background = "webSkyscraperBg",
                                            .title = "webSkyscraperTitle",
                                            .box = "promptPanelBg",
                                            .room = "webSkyscraperChatroom",
                                            .roomMask = "webSkyscraperChatroomMask",
                                            .exchangeSkin = "webCommerceLittleBtnBg",
                                            .titleAt = {420, 12},
                                            .infoBox = {30, 70, 300, 200},
                                            .hintBox = {200, 525, 770, 65},
                                            .floorLine = {50, 90, 260, 22},
                                            .progressLine = {50, 122, 260, 22},
                                            .luckLine = {50, 154},
                                            .enemyName = {360, 150, 560, 22},
                                            .roomAt = {360, 180},
                                            .fightAt = {140, 210},
                                            .cannotFight = {40, 200, 280, 50},
                                            .hint = {210, 532, 750, 52},
                                            .chief = {30, 290, 160, 230},
                                            .figureWidth = 100,
                                            .figureHeight = 140,
                                            .leftFigure = 450,
                                            .middleFigure = 590,
                                            .rightFigure = 730,
                                            .dropFrom = 270,
                                            .rest = 373,
                                            .back = {30, 540},
                                            // In the text field's own size the lines would be cut in their rows and
                                            // the luck run under the exchange button.
                                            .textSize = 13,
                                            .titleSize = 17,
                                            .glow = false,
                                            .fitted = false,
                                            .floorText = 20379,     // Located    No.
                                            .tierText = 20380,      // Tier
                                            .progressText = 20381,  // Progress
                                            .luckText = 20382,      // Luck
                                            .passedText = 20383,    // Passed
                                            .figurePath = &PathProxy::getSecretarySmallBodyPath,
                                            .chiefPath = &PathProxy::getSecretaryBigBodyPath};
/// The same face laid out `by` further on, with its chief secretary `chiefBy` further on and `chiefShorter` px
/// shorter.
SkyscraperFaceBase::Look moved(SkyscraperFaceBase::Look look, Point by, Point chiefBy, double chiefShorter) {
    // `look` is a copy, so the table it was made from stays as it is. A new place added to Look
    // has to join one of these lists, or it stays behind when the face is moved: titleAt {420, 12}
    // moved by {13, 130} becomes {433, 142}.
    for (Point* place : {&look.titleAt, &look.roomAt, &look.fightAt, &look.back}) *place = *place + by;
    for (Rect* box : {&look.infoBox, &look.hintBox, &look.floorLine, &look.progressLine, &look.luckLine,
                      &look.enemyName, &look.cannotFight, &look.hint})
        *box = box->moved(by);
    // These are bare x values, so they take the horizontal part of the move alone: 450 becomes
    // 463. The figures' height on the face comes from dropFrom and rest.
    for (double* x : {&look.leftFigure, &look.middleFigure, &look.rightFigure}) *x += by.x;
    // Both ends of the fall move together, which keeps its length: 270 to 373 becomes 400 to 503,
    // still 103 px.
    for (double* y : {&look.dropFrom, &look.rest}) *y += by.y;
    // The chief secretary is left out of the list of boxes above because it has a move of its own.
    // For the iPad {30, 290, 160, 230} becomes {43, 458, 160, 190}: the top goes down 168 px and
    // the bottom, 40 px less, 128 px.
    look.chief = look.chief.moved(chiefBy);
    look.chief.height -= chiefShorter;
    return look;
}
// The iPad lays the web's face out 13 px further right and 130 px further down, its chief secretary 168 px down.
const SkyscraperFaceBase::Look ipadTowerLook = moved(webTowerLook, {13, 130}, {13, 168}, 40);

// An id of 0 means an empty place: the picture is hidden and `path` is not called, so no path is
// ever built for 0. A place that fills again gets its new path in the same call that shows it.
void showFigure(GameImage* place, int id, std::string (*path)(int)) {
    place->setVisible(id != 0);
    if (id != 0) place->setImagePath(path(id));
}

}  // namespace

// The base keeps a reference to the table, not a copy, so a table has to outlive the face. Those
// at namespace scope do, and the deleted constructor for temporaries stops any other use from
// compiling.
SkyscraperFace::SkyscraperFace() : SkyscraperFaceBase(phoneTowerLook) {}
WebSkyscraperFace::WebSkyscraperFace() : SkyscraperFaceBase(pickByTablet(ipadTowerLook, webTowerLook)) {}

// Children added later are drawn over earlier ones, so the order of the calls is the order of the
// layers. Labels start empty and are filled by refresh.
void SkyscraperFaceBase::initFace() {
    const Look& look = look_;
    initBg();
    addPicture(this, look.background);
    const auto banner = addPicture(this, look.title, look.titleAt);
    // The title's box is 1.35 times its letters, rounded up: size 28 gives 37.8, so 38, and size
    // 17 gives 22.95, so 23. The label is then centred on the height of the banner picture; on a
    // banner 60 high, a box of 38 starts 11 px below its top.
    const double titleSize = look.titleSize, titleHeight = std::ceil(titleSize * 1.35);
    addLabel(this, tr("skyscraper"),  // Skyscraper
             {look.titleAt.x, look.titleAt.y + std::round((banner->height() - titleHeight) / 2), banner->width(),
              titleHeight},
             {.size = toInt(titleSize), .color = 0xFFFFFF, .align = Align::Center, .bold = true, .outline = 0x1A1A1A});
    addFrame(this, look.box, look.infoBox);
    addFrame(this, look.box, look.hintBox);
    // The outline is an optional: the phone's look sets it, and the web's and the iPad's leave it
    // without a value.
    const Label line{
        .size = look.textSize, .color = 0xFFFFFF, .outline = look.glow ? std::optional<Color>(0x1A1A1A) : std::nullopt};
    floor_ = addLabel(this, "", look.floorLine, line);
    progress_ = addLabel(this, "", look.progressLine, line);
    luck_ = addLabel(this, "", look.luckLine, line);
    // The x given here is provisional. The button belongs right behind the luck's text, whose
    // width is known once refresh has written the number.
    exchange_ = add(Button::create(tr(63), {this, [] { SkyscraperCGMessage::CG_SKYSCRAPER_BUY_GOLD_STAR_PANNEL(); }},
                                   {.skin = look.exchangeSkin}),
                    look.luckLine.topLeft());  // OK
    fight_ = add(Button::create(tr("enter_talks"), {this, &SkyscraperFaceBase::fight}),
                 look.fightAt);  // Enter
    cannotFight_ = addLabel(this, "", look.cannotFight,
                            {.size = look.textSize, .color = grey, .align = Align::Center, .multiline = true});
    // The hint keeps the white: on its dark box the text field's own black reads at 1.1 to 1.7 : 1.
    hint_ =
        addLabel(this, "", look.hint, {.size = look.textSize, .color = 0xFFFFFF, .multiline = true, .markup = true});
    enemyName_ = addLabel(this, "", look.enemyName, {.size = look.textSize, .color = 0xFFFFFF, .align = Align::Center});
    chief_ = add(make<GameImage>(GameImageType::SECRETARY_BODY, true), look.chief.topLeft());
    chief_->setWidth(look.chief.width);
    chief_->setHeight(look.chief.height);
    // The chief secretary's picture is read from its model here and not in refresh, so it stays
    // the same for as long as this face is built.
    chief_->setImagePath(look.chiefPath(SecretaryModelLocator::getInstance()->chiefSecreatryImageId));
    addPicture(this, look.room, look.roomAt);
    // The three figures share one parent so that drop can move them with a single tween. The
    // parent stands at x 0, which lets the look's x values serve unchanged as places on the face.
    figures_ = add(make<Sprite>(), {0, look.rest});
    // Each place stays hidden until refresh finds an id for it, so no empty picture shows before
    // the first state.
    for (auto* place : {&left_, &right_, &middle_}) {
        *place = figures_->add(make<GameImage>(GameImageType::SECRETARY_BODY, true));
        (*place)->setWidth(look.figureWidth);
        (*place)->setHeight(look.figureHeight);
        (*place)->setVisible(false);
    }
    left_->setX(look.leftFigure);
    middle_->setX(look.middleFigure);
    right_->setX(look.rightFigure);
    figures_->setTouchable(false);
    // The mask is added after the figures and so covers them where they overlap, which puts the
    // figures between the room and its mask. Like the figures, it takes no touches, so it does not
    // catch those meant for what lies beneath.
    addPicture(this, look.roomMask, look.roomAt)->setTouchable(false);
    showBackBtn({this, &SkyscraperFaceBase::goBack})->setPosition(look.back.x, look.back.y);
    // Starts loading the sheet ahead of need, with no callback; showPassEffect asks for it again
    // when it has to be drawn.
    CommonEffectPngResource::loadEffectResource(passedSheet);
    if (look.fitted) {
        GameConfig::resetRect(this);
        showFaceUpDown();
    }
    const SkyscraperModelLocator* tower = SkyscraperModelLocator::getInstance();
    // Subscribing alone would miss a state that came before the face was built, as no further
    // signal is due for it. The check below covers that case, and it is also what keeps refresh
    // from running on a null state.
    tower->stateChanged.connect(this, &SkyscraperFaceBase::refresh);
    if (tower->state()) refresh();
}

// Redraws everything that depends on the state, so it can run any number of times and needs
// nothing from the previous run.
void SkyscraperFaceBase::refresh() {
    const Look& look = look_;
    const SkyscraperModelLocator* tower = SkyscraperModelLocator::getInstance();
    // Dereferenced without a check: callers must make sure that a state has arrived.
    const gc::GC_SKYSCRAPER_PANNEL& state = *tower->state();
    showFigure(left_, state.leftPhotoId, look.figurePath);
    showFigure(middle_, state.middlePhotoId, look.figurePath);
    showFigure(right_, state.rightPhotoId, look.figurePath);
    // A cleared floor goes first: with floorCleared set, the passed text shows whatever canFight
    // says. In each of the three cases both the button and the text are set, so that nothing of
    // the case before remains.
    if (state.floorCleared != 0) {
        fight_->setVisible(false);
        cannotFight_->setText(tr(look.passedText));
    } else if (state.canFight != 0) {
        fight_->setVisible(true);
        cannotFight_->setText("");
    } else {
        fight_->setVisible(false);
        // The server's own wording of the reason, shown as it comes.
        cannotFight_->setText(state.noFightReason);
    }
    // The number goes between two translated pieces, so any space around it has to come from the
    // texts themselves.
    floor_->setText(tr(look.floorText) + std::to_string(state.floor) + tr(look.tierText));
    // A progress of 3 out of 10 reads "3/10" behind its caption.
    progress_->setText(tr(look.progressText) + std::to_string(state.progress) + "/" +
                       std::to_string(state.maxProgress));
    luck_->setText(tr(look.luckText) + std::to_string(state.luck));
    // Has to follow the setText of the luck, because the width depends on the digits: with the
    // luck at x 60 and 140 wide, the button goes to x 200.
    exchange_->setX(luck_->x() + luck_->width());
    enemyName_->setText(state.opponentName);
    hint_->setMarkup(state.hint);
    // Comes last, when the places already hold the new pictures, so it is the new figures that
    // fall. The Taker can be made by this class alone, which keeps other code from using up the
    // notice through it.
    if (SkyscraperModelLocator::Taker().takePassFloor()) drop();
}

// The figures jump to dropFrom at once and wait there through the delay. Without the jump the
// tween would start at rest, where they already stand, and nothing would move.
void SkyscraperFaceBase::drop() {
    figures_->setY(look_.dropFrom);
    Tween::to(figures_, dropTime)
        .y(look_.rest)
        .delay(dropDelay)
        .ease(&Ease::bounceOut)
        .onComplete({this, &SkyscraperFaceBase::showPassEffect});
}

void SkyscraperFaceBase::showPassEffect() {
    // Made at the first passed floor and kept for later ones, with its offset at the middle of the
    // stage.
    if (!passEffect_) {
        passEffect_ = make<Effect>(this);
        passEffect_->setOffsetPostion(StageManager::stageWidth() / 2, StageManager::stageHeight() / 2);
    }
    // The source is set and the effect shown from the callback, once the sheet is there, since the
    // load begun in initFace may still be under way.
    CommonEffectPngResource::loadEffectResource(
        passedSheet, {this, [this] {
                          passEffect_->setSource(CommonEffectPngResource::getEffect(passedSheet));
                          passEffect_->show();
                      }});
}

void SkyscraperFaceBase::fight() {
    // The wait is set up before the request is sent. It names both message types because the
    // report can come plain or compressed.
    MaskLoading::awaitReply(MaskLoadingType::BATTLE_GET_REPORT_PROGRESS,
                            {MessageType::GC_PLAY_BATTLE_REPORT, MessageType::GC_PLAY_BATTLE_REPORT_COMPRESS});
    SkyscraperCGMessage::CG_SKYSCRAPER_START_BATTLE();
}

void SkyscraperFaceBase::goBack() { Doors::home(Opening::Move::SlideOn); }
