/*
 * Draws one head of the secretary pages and reports taps on it. build makes the parts once, and
 * setData fills them again whenever the head is given another secretary, so a head is reused
 * instead of remade. The held secretary_ decides whether a tap or a tooltip does anything. Who is
 * selected is decided outside, through setSelected.
 */
#include "view/souls/WebShanghunSecretaryItem.h"

#include <algorithm>

#include "components/GameImage.h"
#include "components/Pictures.h"
#include "components/TipsHost.h"
#include "net/message/data/SecretaryData.h"
#include "platform/display/Shape.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "utils/ColorUtil.h"
#include "utils/FilterUtil.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsContent.h"

namespace {

constexpr int textSize = 12, tipWidth = 135;
constexpr Color levelInk = 0x281109;
constexpr double frameSide = 62;
constexpr double plateWidth = 74;  // under the pitch of the heads, so that no plate covers its neighbour's name

}  // namespace

void WebShanghunSecretaryItem::build() {
    const auto ground = addPicture(this, "webHeadBg");
    head_ = add(make<GameImage>(GameImageType::SECRETARY_HEAD_SMALL, true), {5, 5});
    plate_ = add(make<Sprite>());
    const auto plate = addPicture(plate_, "webSecretaryNameBg");
    // Narrows a wide picture and leaves a smaller one as it is; the lines below read the resulting
    // width, so this must come first.
    plate->setWidth(std::min(plate->width(), plateWidth));
    // Centres the plate on the head's ground and lets it overlap the lower edge by eight units.
    plate_->setPosition((ground->width() - plate->width()) / 2, ground->height() - 8);
    name_ =
        addLabel(plate_, "", {0, 2, plate->width(), 20}, {.size = textSize, .align = Align::Center, .markup = true});
    // Placed from the plate's position, so it must follow setPosition.
    level_ = addLabel(this, "", {plate_->x(), plate_->y() + plate->height() - 5, plate->width(), 18},
                      {.size = textSize, .color = levelInk, .align = Align::Center});
    frame_ = add(make<Shape>(), {3, 3});
    frame_->graphics().lineStyle(1, 0x000000).drawRect(0, 0, frameSide, frameSide);
    frame_->setFilters(FilterUtil::getTargetSelectedFilterArray());
    frame_->setVisible(false);
}

// Null empties the head for taps and tooltips but leaves the old picture and texts standing, so
// the caller hides it, as fillHeads does.
void WebShanghunSecretaryItem::setData(const SecretaryData* secretary) {
    setSelected(false);
    secretary_ = secretary;
    if (!secretary) return;
    head_->setImagePath(PathProxy::getSecretaryHeadPath(secretary->secretaryPhotoId));
    // A name too long for the plate is cut in its middle; the name strip under the figure shows it whole.
    const Color ink = ColorUtil::levelColor(secretary->nature - 1);
    showName(name_, secretary->name, [&](const std::string& name) { return colored(escapeMarkup(name), ink); });
    level_->setText("Lv." + std::to_string(secretary->level));
}

// Does nothing on an empty head, so the callback gets a secretary that is not null.
void WebShanghunSecretaryItem::tapItem(Event&) {
    if (click_ && secretary_) click_(this, secretary_);
}

void WebShanghunSecretaryItem::showTips(Event& event) {
    if (secretary_) TipsHost::show({TipsContent::getBuzhenSecretaryHtmlString(secretary_), event.stagePoint, tipWidth});
}

void WebShanghunSecretaryItem::setSelected(bool selected) {
    selected_ = selected;
    frame_->setVisible(selected);
}

Long WebShanghunSecretaryItem::id() const { return secretary_ ? secretary_->id : Long(); }
