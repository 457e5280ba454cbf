/*
 * Builds the car's main screen from one of two layout tables and then keeps it in step with the
 * server. A tap in the view only sends a request or opens a prompt; the figures change when a
 * message comes back to a handler registered at the end of build. Phone and tablet share the
 * handlers, which tell the two apart by which optional children build has made: the skill count
 * line on one, the skill icons and the stage effect on the other. The car is not stored, so each
 * message is written straight into the labels, bar, stars and icons, and clear puts the
 * placeholders back.
 */
#include "view/cars/RideMainView.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/FitLine.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "components/ProgressBar.h"
#include "components/TipsHost.h"
#include "lang/Texts.h"
#include "net/message/c2s/MycarCGMessage.h"
#include "net/message/data/HudData.h"
#include "net/message/s2c/MycarGCMessage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/PathProxy.h"
#include "resource/popups/InfoMovie.h"
#include "resource/popups/PopUpMover.h"
#include "shell/GameConfig.h"
#include "shell/events/CarEvents.h"
#include "utils/ColorUtil.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/cars/RideSkillIcon.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/tips/TipsContent.h"

namespace {

// The fields left empty here are the ones that build reads only when skillIcons is not 0, and the
// null stageUpEffect is never reached because effect_ is not made in that case. Designated
// initializers must follow the order of the members in Look, so a new field goes to the same place
// in both tables.
constexpr RideMainView::Look phoneMainLook{
    .star = "shockStar",
    .frameSkin = "blackRectBg",
    .attributesSkin = "rideAttributesBg",
    .looksSkin = "huhangstartbtn",
    .skillsSkin = "button",
    .stageUpSkin = "button",
    .skillsInk = ColorUtil::DefaultButtonTextColor,
    .frame = {48, 143, 544, 360},
    .pictureRoom = {48, 143, 544, 407},
    .name = {48, 96, 544, 44},
    .level = {64, 152, 360, 34},
    .bonus = {60, 806, 520, 32},
    .skillCount = {170, 872, 300, 32},
    .help = {},
    .skillCaption = {},
    .attributesBox = {44, 662, 572, 182},
    .firstStar = {172, 466},
    .looks = {452, 152},
    .skills = {484, 862},
    .stageUp = {466, 574},
    .firstTraining = {60, 545},
    .trainingStep = {130, 0},
    .firstAttribute = {60, 670},
    .attributeStep = {270, 32},
    .exp = {84, 515},
    .firstSkill = {},
    .resultAt = {280, 346},
    .starStep = 30,
    .expWidth = 471,
    .attributeWidth = 262,
    .attributeColumns = 2,
    .nameSize = 32,
    .textSize = 24,
    .attributeSize = 22,
    .nameOutline = 0x351300,
    .pictureTipWidth = 200,
    .trainingTipWidth = 200,
    .trainingCaptions = false,
    .skillIcons = 0,
    .stageUpEffect = nullptr,
    .effectAt = {},
    .fullColon = ":",
    .addOpen = "(+",
    .addClose = ")",
};

// With skillIcons at 3 the skill count line is not made, so its rectangle stays empty. The
// training step is vertical here and horizontal on the phone, and the single attribute column
// makes the x of attributeStep irrelevant.
constexpr RideMainView::Look tabletMainLook{
    .star = "webRideStar",
    .frameSkin = "webBlackRectBg",
    .attributesSkin = "webRideAttributesBg",
    .looksSkin = "webButtonRed",
    .skillsSkin = "webButtonRed",
    .stageUpSkin = "webSecretaryLittleBtn",
    .skillsInk = 0xFFFFFF,
    .frame = {19, 97, 292, 297},
    .pictureRoom = {19, 97, 292, 297},
    .name = {19, 100, 292, 22},
    .level = {26, 124, 200, 20},
    .bonus = {322, 262, 176, 20},
    .skillCount = {},
    .help = {16, 40, 544, 54},
    .skillCaption = {322, 286, 176, 20},
    .attributesBox = {316, 96, 188, 188},
    .firstStar = {65, 344},
    .looks = {322, 378},
    .skills = {404, 378},
    .stageUp = {486, 378},
    .firstTraining = {504, 100},
    .trainingStep = {0, 88},
    .firstAttribute = {322, 100},
    .attributeStep = {0, 20},
    .exp = {26, 370},
    .firstSkill = {322, 308},
    .resultAt = {150, 246},
    .starStep = 20,
    .expWidth = 277,
    .attributeWidth = 176,
    .attributeColumns = 1,
    .nameSize = 16,
    .textSize = 14,
    .attributeSize = 14,
    .nameOutline = std::nullopt,
    .pictureTipWidth = 230,
    .trainingTipWidth = 150,
    .trainingCaptions = true,
    .skillIcons = 3,
    .stageUpEffect = "rideShengjieEffect",
    .effectAt = {178, 350},
    .fullColon = "：",
    .addOpen = " （+",
    .addClose = "）",
};

// The first and last of these are bases to which a loop index is added: training buttons take 7670
// to 7672 and the icons' lock tips 7680 to 7683. A fourth training button would run into the
// picture's own 7673.
constexpr int trainingTips = 7670, pictureTip = 7673, lockTips = 7680;
constexpr Color white = 0xFFFFFF, brown = 0x351300;
// The one value of a stage result for which the effect is played.
constexpr int raised = 1;
constexpr int stageUpFrameTime = 100;
constexpr double iconStep = 60;
constexpr double helpSize = 13;
// Gives the empty bar a maximum until the first car brings its own.
constexpr int placeholderExpMax = 10000;
constexpr double captionWidth = 76;  // "Upg.Diamond" needs more than the usual 60

}  // namespace

void RideImg::build() {
    // centre goes in as the image's callback because load only hands over a path and does no
    // measuring or placing itself.
    picture_ = add(make<GameImage>(GameImageType::NO_CACHE, false, Callback<>{this, &RideImg::centre}));
}

void RideImg::load(const std::string& path) { picture_->setImagePath(path); }

void RideImg::clear() { picture_->dispose(); }

/// The free room is halved, the remainder dropped.
void RideImg::centre() {
    // A picture of 301 by 200 in the phone's room of 544 by 407 at (48, 143) has 243 and 207 to
    // spare, which gives offsets of 121 and 103 and a position of (169, 246). A picture larger
    // than the room gets a negative offset and hangs over on both sides. The whole sprite is
    // moved, not the image inside it, so the room must be in the parent's coordinates.
    const Size size = picture_->localBounds().size();
    setPosition(room_.x + std::floor((room_.width - size.width) / 2),
                room_.y + std::floor((room_.height - size.height) / 2));
}

// The tip opens at the point of the press, with the width that the layout table gave to the
// constructor.
void RideImg::showTips(Event& event) { TipsHost::showDicTips(pictureTip, event.stagePoint, tipWidth_); }

// Wraps a button without a label of its own and sets the caption beneath it. The click passes on
// the inner button, so the owner's handler can read its index just as with a bare button.
void WebRidePeiYangBtn::build() {
    button_ =
        add(Button::create<ButtonWithTips>("", {this, [this](Button* button) { onClick_(button); }},
                                           {.skin = options_.skin ? options_.skin : "", .index = options_.index}));
    button_->tipsWidth = options_.tipsWidth;
    const double width = button_->width();
    // The caption is centred on the button and may be wider than it: a 76 wide caption under a 60
    // wide button starts at x = -8. At the default size of 13 the line is 19 high.
    const Rect line{(width - options_.captionWidth) / 2, button_->height(), options_.captionWidth,
                    options_.captionSize + 6.0};
    const auto caption =
        addLabel(this, options_.caption, line,
                 {.size = options_.captionSize, .color = options_.captionColor, .align = Align::Center, .bold = true});
    if (options_.captionWraps) {
        // The first try allows one line. If the text no longer equals the full caption, it was cut
        // to fit, and the second try starts again from the full caption with room for two lines,
        // 38 high at size 13.
        fitName(caption, options_.caption, {line.x, line.y, line.width, 0}, 2 * TextField::gutter);
        if (caption->text() != options_.caption)
            fitName(caption, options_.caption, {line.x, line.y, line.width, 2 * line.height}, 2 * TextField::gutter);
    }
    // This has to follow the fitting, since the frame takes its size from the caption's final
    // bounds. Inserting it at the caption's own index pushes the caption one place up, so the
    // frame lies under the text.
    if (options_.captionGround)
        addChildAt(addFrame(this, options_.captionGround, caption->boundsIn(this).inflated(2, 1)), childIndex(caption));
}

// The button exists only after build, so this must not be called earlier.
void WebRidePeiYangBtn::setTipsID(int id) { button_->tipsId = id; }

Button* WebRidePeiYangBtn::button() const { return button_; }

// Picked anew on each call and not cached, so every method reads the same table as long as the
// tree stays the same.
const RideMainView::Look& RideMainView::look() const { return pickByTree(phoneMainLook, tabletMainLook); }

// Children are added from back to front: the frame first, then the picture, then the texts and
// buttons that stand over them. The handlers are registered last because they use the children
// without checking most of them.
void RideMainView::build() {
    const Look& l = look();
    addFrame(this, l.frameSkin, l.frame);
    // The room's corner is only a starting place; RideImg moves itself once it centres a picture.
    picture_ = add(make<RideImg>(l.pictureTipWidth, l.pictureRoom), l.pictureRoom.topLeft());
    name_ =
        addLabel(this, "", l.name,
                 {.size = l.nameSize, .color = white, .align = Align::Center, .bold = true, .outline = l.nameOutline});
    level_ = addLabel(this, "", l.level, {.size = l.textSize, .color = white, .bold = true});
    // On the phone the ten stars run from x = 172 to x = 442 in steps of 30.
    for (int i = 0; i < STAR_MAX; ++i)
        stars_[std::size_t(i)] = addPicture(this, l.star, l.firstStar + Point{l.starStep * i, 0});
    exp_ = add(make<ProgressBar>(Size{l.expWidth, 17}), l.exp);
    addFrame(this, l.attributesSkin, l.attributesBox);
    for (int i = 0; i < ATTRIBUTES; ++i) {
        const Point place = l.firstAttribute + Point{l.attributeStep.x * (i % l.attributeColumns),
                                                     l.attributeStep.y * (i / l.attributeColumns)};
        attributes_[std::size_t(i)] = addLabel(this, "", {place.x, place.y, l.attributeWidth, l.attributeSize + 8.0},
                                               {.size = l.attributeSize, .color = white});
    }
    bonus_ = addLabel(this, "", l.bonus, {.size = l.textSize, .markup = true});

    // The index given to each button is what tap switches on, so it must be a value of Control.
    looks = add(Button::create(tr(10188), {this, &RideMainView::tap},  // Change
                               {.skin = l.looksSkin, .color = white, .index = LOOKS}),
                l.looks);
    skills = add(Button::create(tr(10189), {this, &RideMainView::tap},  // Skill
                                {.skin = l.skillsSkin, .color = l.skillsInk, .index = SKILLS}),
                 l.skills);
    stageUp = add(Button::create(tr(10191), {this, &RideMainView::tap},  // Upgrade
                                 {.skin = l.stageUpSkin, .index = STAGE_UP}),
                  l.stageUp);
    addTraining();

    // This branch decides which optional members exist. Without icons, icons_, effectHolder_ and
    // effect_ stay null; with them, skillCount_ does. Later methods test those pointers instead of
    // asking the look again.
    if (l.skillIcons == 0) {
        skillCount_ = addLabel(this, tr(10329), l.skillCount,
                               {.size = l.textSize, .color = brown, .bold = true});  // Car's Skills:3
        // Both stay hidden until a list with at least one skill arrives.
        skillCount_->setVisible(false);
        skills->setVisible(false);
    } else {
        addLabel(this, tr(10185), l.help,  // Upgrade your car to earn stars...
                 {.size = int(helpSize), .color = brown, .width = l.help.width, .multiline = true, .markup = true});
        addLabel(this, tr(10189), l.skillCaption, {.size = l.textSize, .color = brown, .bold = true});  // Skill
        // All SKILL_ICONS icons are made even though the tablet shows three of them, so that
        // setSkillData can fill the whole array without a null check. They stand 60 apart: x =
        // 322, 382, 442 and a hidden one at 502.
        for (int i = 0; i < SKILL_ICONS; ++i) {
            const auto icon = icons_[std::size_t(i)] =
                add(make<RideSkillIcon>(), l.firstSkill + Point{iconStep * i, 0});
            // The lookup may find nothing, in which case the lock tip is left empty.
            const TipsInfoData* lock = TipsContent::getConstantTipsInfo(lockTips + i);
            icon->lockTips = lock ? lock->tipsInfo : "";
            icon->setVisible(i < l.skillIcons);
        }
        effectHolder_ = add(make<Sprite>(), l.effectAt);
        // The holder is raised above everything when the effect plays, and would otherwise take
        // the touches meant for the controls below it.
        effectHolder_->setTouchable(false);
        effect_ = make<Effect>(effectHolder_);
    }
    // Made once and kept without a parent; showResultMC adds it to the screen when there is a text
    // to show.
    result_ = make<TextField>();
    result_->setDefaultFormat(InfoMovie::tf());
    result_->setAutoSize(AutoSize::Left);
    result_->setFilters({InfoMovie::skillNameOutline()});
    result_->setTouchable(false);
    // Needs every label, star and button above to exist, and gives the screen its look before the
    // first message.
    clear();

    // Car data is applied even while the screen is not shown. The other three handlers drop their
    // message in that case.
    NResponder::add(ApplicationCMD::CAR_INFO, this, &RideMainView::setData);
    NResponder::add(ApplicationCMD::CAR_SKILLS, this, &RideMainView::setSkillData);
    NResponder::add(ApplicationCMD::CAR_TRAINED, this, &RideMainView::showResultMC);
    NResponder::add(ApplicationCMD::CAR_STAGE_RAISED, this, &RideMainView::showShengjieEffect);
}

// Makes the three training buttons, bare on the phone and captioned on the tablet. The order of
// the table matters: position i gives the place, the tip id and the slot in trainings, while the
// action comes from the index alone.
void RideMainView::addTraining() {
    const Look& l = look();
    struct Training {
        int index;
        const char *phoneSkin, *tabletSkin;
        std::string caption;
    };
    const Training kinds[] = {
        {.index = GOLD,
         .phoneSkin = "rideJinBiBtn",
         .tabletSkin = "webRideJinBiBtn",
         .caption = tr(10181)},  // Upg.Gold
        {.index = DIAMOND,
         .phoneSkin = "rideZhuanshiBtn",
         .tabletSkin = "webRideZhuanshiBtn",
         .caption = tr(10182)},  // Upg.Diamond
        {.index = SUPER,
         .phoneSkin = "rideGaojiBtn",
         .tabletSkin = "webRideGaojiBtn",
         .caption = tr(10183)},  // Super Upg.
    };
    for (int i = 0; i < 3; ++i) {
        const Training& training = kinds[i];
        // The phone's step of (130, 0) puts the buttons at x = 60, 190 and 320; the tablet's (0,
        // 88) puts them at y = 100, 188 and 276.
        const Point place = l.firstTraining + Point{l.trainingStep.x * i, l.trainingStep.y * i};
        if (l.trainingCaptions) {
            const auto button = add(make<WebRidePeiYangBtn>(Callback<void(Button*)>{this, &RideMainView::tap},
                                                            WebRidePeiYangBtn::Options{.index = training.index,
                                                                                       .skin = training.tabletSkin,
                                                                                       .caption = training.caption,
                                                                                       .tipsWidth = l.trainingTipWidth,
                                                                                       .captionWidth = captionWidth}),
                                    place);
            button->setTipsID(trainingTips + i);
            // The inner button is stored, not its captioned wrapper, so trainings holds the same
            // kind of object on both trees.
            trainings[std::size_t(i)] = Ref<Button>(button->button());
            continue;
        }
        const auto button = add(Button::create<ButtonWithTips>("", {this, &RideMainView::tap},
                                                               {.skin = training.phoneSkin, .index = training.index}),
                                place);
        button->tipsId = trainingTips + i;
        button->tipsWidth = l.trainingTipWidth;
        trainings[std::size_t(i)] = Ref<Button>(button.get());
    }
}

// Overwrites whatever the message handlers may have set, so that nothing of the previous car or
// role is left. The children that only one tree has are checked first.
void RideMainView::clear() {
    name_->setText(tr(10186));                                   // Roadster
    level_->setText(tr(10187));                                  // Lv4,0 Star
    // The field parses markup, so the plain caption is escaped before it goes in.
    bonus_->setMarkup(escapeMarkup(Joins::caption(tr(10190))));  // Convert Bonus
    exp_->setValue(0, placeholderExpMax);
    for (const Ref<TextField>& attribute : attributes_) attribute->setText("");
    picture_->clear();
    lightStars(0);
    stageUp->setVisible(true);
    if (skillCount_) {
        skillCount_->setVisible(false);
        skills->setVisible(false);
    }
    for (const Ref<RideSkillIcon>& icon : icons_)
        if (icon) icon->setData({});
    // Undoes the disabling that setSkillData does on an empty list.
    skills->setEnable(true);
}

// Nothing on the screen changes here; the result of a request shows when its answer arrives. Gold
// is the exception among the trainings, since it opens a prompt panel and sends nothing from here.
void RideMainView::tap(Button* button) {
    switch (button->index) {
        case LOOKS: return MycarCGMessage::CG_CAR_CHANGE_PANAL();
        case SKILLS: return MycarCGMessage::CG_CAR_SKILL_PANAL();
        case GOLD: PanelManager::getInstance()->showPromptPanel(PanelType::PANEL_RIDE_UPGRADE_TURE); return;
        case DIAMOND: return MycarCGMessage::CG_CAR_TRAIN_BOND();
        case SUPER: return MycarCGMessage::CG_CAR_TRAIN_MOST();
        case STAGE_UP: return MycarCGMessage::CG_CAR_UPDATE_STAGE();
        default: return;
    }
}

// Each message replaces all figures of the car, so no field depends on the one before. Skills are
// not part of it and arrive through setSkillData.
void RideMainView::setData(const gc::GC_CAR_INFO& car) {
    const Look& l = look();
    name_->setText(car.name);
    picture_->load(PathProxy::getRidePath(car.picture));
    level_->setText(
        Joins::levelAndStars(tr(10192), std::to_string(car.level), std::to_string(car.stars), tr(10193)));  // Lv, Star
    // Raising the stage is offered only with all ten stars; at nine the button is hidden.
    stageUp->setVisible(car.stars >= STAR_MAX);
    lightStars(car.stars);
    // Experience above the maximum shows as a full bar: 120 of 100 is set as 100 of 100.
    exp_->setValue(std::min(car.exp, car.expMax), car.expMax);
    // Lines past the end of a shorter list are blanked, so that nothing of an earlier car stays.
    for (std::size_t i = 0; i < attributes_.size(); ++i) {
        if (i >= car.attributes.size()) {
            attributes_[i]->setText("");
            continue;
        }
        const CarPropertyInfo& attribute = car.attributes[i];
        std::string line =
            Joins::caption(StringUtil::getAttrNameByKey(attribute.key), l.fullColon) + std::to_string(attribute.value);
        // A bonus of 15 appends (+15) on the phone, and the same with full-width brackets on the
        // tablet. A bonus of zero or less appends nothing.
        if (attribute.valueAdd > 0) line += l.addOpen + std::to_string(attribute.valueAdd) + l.addClose;
        attributes_[i]->setText(line);
    }
    // Only the caption is escaped, because the coloured percentage is itself markup that the field
    // has to parse.
    bonus_->setMarkup(Joins::captioned(escapeMarkup(tr(10190)),  // Convert Bonus
                                       colored(fmt::format("{}%", car.convertBonus), 0x00FF00)));
}

// Sets every star on each call, so the count may go down as well as up. A count of 3 lights stars
// 0 to 2, zero or less fades them all, and more than ten lights just the ten.
void RideMainView::lightStars(int count) {
    for (int i = 0; i < STAR_MAX; ++i)
        i < count ? ColorUtil::deFadeColor(stars_[std::size_t(i)]) : ColorUtil::fadeColor(stars_[std::size_t(i)]);
}

/// Only while the screen is shown.
void RideMainView::setSkillData(const gc::GC_CAR_INFO_SKILL_PANAL& list) {
    if (!onStage()) return;
    const int count = int(list.skills.size());
    // A count line means the phone's layout, which has no icons to fill and hides the skills
    // button when the list is empty.
    if (skillCount_) {
        skillCount_->setText(tr(10328) + std::to_string(count));  // Car's Skills:
        skillCount_->setVisible(count > 0);
        skills->setVisible(count > 0);
        return;
    }
    // Icons past the end of the list get no skill and show their lock. With two skills, icons 0
    // and 1 are filled and 2 and 3 locked; skills beyond the fourth are not shown.
    for (std::size_t i = 0; i < icons_.size(); ++i)
        icons_[i]->setData(i < list.skills.size() ? std::optional(RideSkill::of(list.skills[i])) : std::nullopt);
    // Here an empty list leaves the button visible but disabled.
    skills->setEnable(count > 0);
}

// The one text field is reused for each result: it gets the new text, goes onto the screen and is
// handed to the effect together with the layout's starting point.
void RideMainView::showResultMC(const gc::GC_CAR_TRAIN_CRIT& result) {
    if (!onStage()) return;
    const Point at = look().resultAt;
    result_->setText(result.text);
    addChild(result_);
    SkillNameEffect::start(result_, at.x, at.y);
}

void RideMainView::showShengjieEffect(const gc::GC_CAR_UPDATE_STAGE& result) {
    // effect_ is null on the phone, so its missing effect name is never passed to the loader.
    if (!onStage() || !effect_ || result.result != raised) return;
    CommonEffectPngResource::loadEffectResource(look().stageUpEffect, {this, &RideMainView::playStageUp});
}

// Runs as the callback of the resource load that showShengjieEffect starts. The holder is moved to
// the last index, because a result text may have been added above it since build.
void RideMainView::playStageUp() {
    setChildIndex(effectHolder_, numChildren() - 1);
    effect_->setSource(CommonEffectPngResource::getEffect(look().stageUpEffect));
    // Disposing at the end releases the played effect but keeps the object, which gets its source
    // again at the next raise.
    effect_->show(1, Effect::onTop, stageUpFrameTime, {this, [this] { effect_->dispose(); }});
}
