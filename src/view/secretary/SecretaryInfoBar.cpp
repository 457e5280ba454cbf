/*
 * Draws one row of a secretary list and turns touches into actions. The base builds the parts from
 * a Look and fills them, and the subclasses write the name and open an own secretary. A touch
 * starts a short timer that brightens the background, and leaving or tapping undoes it. A tap on a
 * candidate only dispatches the row, so that the listening list does the selecting.
 */
#include "view/secretary/SecretaryInfoBar.h"

#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "model/SecretaryModelLocator.h"
#include "resource/PathProxy.h"
#include "shell/events/SecretaryEvents.h"
#include "utils/ColorUtil.h"
#include "utils/FilterUtil.h"
#include "utils/Joins.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/links/Doors.h"
#include "view/contracts/SecretaryScreens.h"
#include "view/contracts/StaffScreens.h"
#include "view/secretary/SecretaryTexts.h"

struct SecretaryBarBase::Look {
    const char *background, *headFrame, *namePlate;
    Rect bounds, frame, head, plate, skill, description;
    TextStyle::TextSize nameSize;
    int textSize, descriptionSize, markSize;
};

namespace {

// A touch that leaves or taps sooner than this does not brighten the row, so a quick tap causes no
// flash.
constexpr double pressDelay = 70;  // milliseconds
constexpr Color brown = ColorUtil::RGB_BROWN;
// Fits between the name plate, which ends at 122 + 168 = 290, and the bar's right edge at 386.
constexpr Rect phoneLevelBox{296, 10, 84, 30};

constexpr SecretaryBarBase::Look secretaryInfoBarLook{.background = "employeeModelBg",
                                                      .headFrame = "touxiang",
                                                      .namePlate = "minggeItemName",
                                                      .bounds = {0, 0, 386, 125},
                                                      .frame = {8, 8, 108, 108},
                                                      .head = {12, 12, 100, 100},
                                                      .plate = {122, 8, 168, 34},
                                                      .skill = {122, 44, 258, 30},
                                                      .description = {122, 72, 258, 48},
                                                      .nameSize = 24,
                                                      .textSize = 22,
                                                      .descriptionSize = 17,
                                                      .markSize = 24};
constexpr SecretaryBarBase::Look webSecretaryInfoBarLook{.background = "webEmployeeBarBg",
                                                         .headFrame = "webHeadBg",
                                                         // the light card would lose a white or yellow name
                                                         .namePlate = "createRoleNameBg",
                                                         .bounds = {0, 0, 226, 80},
                                                         .frame = {6, 7, 64, 64},
                                                         .head = {8, 9, 60, 60},
                                                         .plate = {74, 4, 146, 23},
                                                         .skill = {74, 26, 148, 20},
                                                         .description = {74, 43, 148, 34},
                                                         .nameSize = TextStyle::WEB_CONTENT_TEXT_SIZE,
                                                         .textSize = 13,
                                                         .descriptionSize = 11,
                                                         .markSize = 13};

}  // namespace

SecretaryBarBase::SecretaryBarBase(const Look& look, bool own) : own_(own), press_(pressDelay, 1), look_(look) {}

void SecretaryBarBase::build() {
    const Look& look = look_;
    background_ = addFrame(this, look.background, look.bounds);
    addFrame(this, look.namePlate, look.plate);
    addFrame(this, look.headFrame, look.frame);
    head_ = add(make<GameImage>(GameImageType::EMPLOYEE_HEAD, true), look.head.topLeft());
    head_->setWidth(look.head.width);
    head_->setHeight(look.head.height);
    name_ = addLabel(this, "", look.plate, {.size = look.nameSize(), .align = Align::Center});
    skill_ = addLabel(this, "", look.skill, {.size = look.textSize, .color = brown});
    description_ =
        addLabel(this, "", look.description, {.size = look.descriptionSize, .color = brown, .multiline = true});
    // The band starts at the middle of the head frame and is one and a half text sizes high. On
    // the phone that is y = 8 + 54 = 62 and a height of 36, so it ends at 98, inside the frame's
    // foot at 116.
    const Rect mark{look.frame.x, look.frame.center().y, look.frame.width, look.markSize * 1.5};
    unavailable_ =
        addLabel(this, tr(5932), mark,  // N/A
                 {.size = look.markSize, .color = 0xFFFFFF, .align = Align::Center, .bold = true, .outline = brown});

    // Made here but not added: being a child of the row is what marks the row as selected.
    frame_ = make<Shape>();
    // Inset by one on each side, so that the line stays inside the bar: 386 by 125 gives an
    // outline of 384 by 123.
    frame_->graphics().lineStyle(1, 0xFFCC00).drawRect(1, 1, look.bounds.width - 2, look.bounds.height - 2);
    frame_->setFilters(FilterUtil::getTargetSelectedFilterArray());
    press_.completed.connect(this, [this] { background_->setFilters({FilterUtil::getButtonBrightnessFilter()}); });
}

// Defined here because the header only forward-declares the image and text types that the members
// refer to.
SecretaryBarBase::~SecretaryBarBase() = default;

void SecretaryBarBase::setData(int position, const SecretaryData* secretary) {
    index = position;
    // Must be set before showName(), which reads it back through secretaryData(). A null secretary
    // is not allowed, since the next line already reads from it.
    secretary_ = secretary;
    head_->setImagePath(PathProxy::getSecretaryHeadPath(secretary->secretaryPhotoId));
    showName();
    skill_->setText(Joins::words(tr(127), secretary->skillName));  // Skill:
    description_->setText(secretary->skillDesc);
    // The own_ test comes first, so canHire() is asked for candidates only. The answer is taken at
    // this moment; a later change shows after the next setData().
    unavailable_->setVisible(!own_ && !SecretaryModelLocator::getInstance()->canHire(secretary->id));
}

bool SecretaryBarBase::selected() const { return frame_->parent() == this; }

void SecretaryBarBase::setSelected(bool selected) {
    // Taken off in both cases, so selecting twice leaves one frame, added last and therefore above
    // the row's other parts.
    removeChild(frame_);
    if (selected) addChild(frame_);
}

void SecretaryBarBase::dispose() {
    // Stops a pending press first, so that it cannot brighten a row that has been cleared.
    press_.reset();
    head_->dispose();
    // The selection frame goes too, so selected() is false from here on. setData() does not add
    // the parts again, so a cleared row cannot simply be refilled.
    removeChildren();
    secretary_ = nullptr;
}

void SecretaryBarBase::touchOnItem(Event&) {
    // Each new touch starts the delay from zero, whatever was left of the last one.
    press_.reset();
    press_.start();
}

void SecretaryBarBase::touchOutItem(Event&) {
    press_.reset();
    background_->setFilters({});
}

void SecretaryBarBase::tapItem(Event& event) {
    // A tap also ends the touch: the timer and the brightness are cleared before anything opens,
    // even on a row without a secretary.
    touchOutItem(event);
    if (!secretary_) return;
    own_ ? open() : NResponder::dispatch(ApplicationCMD::SECRETARY_HIRE_CLICK, this);
}

SecretaryInfoBar::SecretaryInfoBar(bool own) : SecretaryBarBase(secretaryInfoBarLook, own) {}

void SecretaryInfoBar::build() {
    SecretaryBarBase::build();
    // showName() writes to this label, so the row must be built before setData() is called.
    level_ = addLabel(this, "", phoneLevelBox, {.size = 22, .color = brown});
}

void SecretaryInfoBar::showName() {
    name_->setMarkup(inQualityColor(secretaryData()->name, secretaryData()->nature));
    level_->setText("Lv." + std::to_string(secretaryData()->level));
}

void SecretaryInfoBar::open() {
    // The listener hears of the pick before the details screen is asked for.
    selectFn(secretaryData());
    showSecretaryInfoFace();
}

void SecretaryInfoBar::showSecretaryInfoFace() {
    // The details are filled only if the door returns a screen; with null the tap has no further
    // effect here.
    if (const auto face = Doors::shown<SecretaryDetailsDoor, ISecretaryScreen>(
            SecretaryDetailsDoor::Way::WithHeritage,
            {.move = Opening::Move::JumpOn, .backTo = PanelType::PANEL_SECRETARY}))
        face->setData(*secretaryData());
}

WebSecretaryInfoBar::WebSecretaryInfoBar(bool own) : SecretaryBarBase(webSecretaryInfoBarLook, own) {}

void WebSecretaryInfoBar::showName() {
    name_->setMarkup(inQualityColor(SecretaryTexts::nameAndLevel(*secretaryData()), secretaryData()->nature));
}

void WebSecretaryInfoBar::open() {
    // Two events in this order: the first carries the secretary's data, the second the row itself.
    NResponder::dispatch(ApplicationCMD::SECRETARY_SHOW_INFO, *secretaryData());
    NResponder::dispatch(ApplicationCMD::SECRETARY_FIRE_CLICK, this);
}
