/*
 * Shows six engine parts on a ring, the figures of the current one, its experience bar and the
 * bonus lines. Phone and tablet share the code: propLook() picks one of two tables, and the view
 * and its cells take positions, skins and sizes from it. build() makes the children, puts them in
 * their idle state through clear() and then listens for CAR_PARTS. From there setData() refills
 * cells, lines, bar and arc from one message, while tap() only sends a request and leaves the view
 * as it is until the next message.
 */
#include "view/cars/RideChangePropView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "components/ProgressBar.h"
#include "components/TipsHost.h"
#include "lang/Texts.h"
#include "net/message/c2s/MycarCGMessage.h"
#include "net/message/s2c/MycarGCMessage.h"
#include "platform/Numbers.h"
#include "platform/display/Filter.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/events/CarEvents.h"
#include "utils/Joins.h"
#include "view/cars/RideMainView.h"
#include "view/common/Labels.h"

namespace {

// The cells start at the top of the ring and go clockwise in the order of the message's parts,
// because setData() turns a part's index into an angle. The six bonus lines just fill their box:
// the last starts at 670 + 5 * 30 = 820 and is 22 + 8 = 30 high, so it ends at 850, the box's
// lower edge at 660 + 190.
constexpr RideChangePropView::Look phonePropLook{
    .starPicture = "rideSixStar",
    .boxSkin = "blackRectBg",
    .convertSkin = "rideZhuanshiBtn",
    .superSkin = "rideBanShouBtn",
    .cellGround = "minggeItemBg",
    .upperBox = {36, 100, 568, 400},
    .lowerBox = {36, 510, 568, 140},
    .bonusBox = {36, 660, 568, 190},
    .cells = {{{194, 126}, {300, 180}, {300, 304}, {194, 353}, {86, 304}, {86, 180}}},
    .star = {96, 142},
    .sector = {136, 181},
    .name = {56, 524},
    .level = {56, 566},
    .now = {300, 524},
    .next = {300, 566},
    .exp = {64, 616},
    .convert = {454, 150},
    .superConvert = {454, 320},
    .firstBonus = {60, 670},
    .note = {},
    .radius = 123,
    .textWidth = 280,
    .bonusStep = 30,
    .expWidth = 512,
    .expHeight = 16,
    .textSize = 22,
    .cellTextSize = 16,
    .tipWidth = 250,
    .captionSize = 16,
    .captionWidth = 80,
    .captionGround = nullptr,
    .levelColor = 0x00FF00,
    .placeholders = false,
};

// A bonusBox without width means no third frame; the bonus lines stand in the lower box instead.
// The last ends at 142 + 5 * 22 + 21 = 273, which leaves room for the note from 290 to 290 + 3 *
// 19 = 347, above the box's edge at 374.
constexpr RideChangePropView::Look tabletPropLook{
    .starPicture = "webRideSixStar",
    .boxSkin = "webBlackRectBg",
    .convertSkin = "webRideZhuanshiBtn",
    .superSkin = "webRideBanShouBtn",
    .cellGround = "webRideGaiZhuangItemBg",
    .upperBox = {12, 44, 180, 84},
    .lowerBox = {12, 134, 180, 240},
    .bonusBox = {},
    .cells = {{{288, 67}, {377, 117}, {374, 216}, {288, 262}, {204, 217}, {201, 117}}},
    .star = {223, 100},
    .sector = {223, 102},
    .name = {20, 50},
    .level = {120, 50},
    .now = {20, 76},
    .next = {20, 100},
    .exp = {14, 386},
    .convert = {482, 110},
    .superConvert = {482, 230},
    .firstBonus = {20, 142},
    .note = {20, 290},
    .radius = 100,
    .textWidth = 164,
    .bonusStep = 22,
    .expWidth = 540,
    .expHeight = 17,
    .textSize = 13,
    .cellTextSize = 13,
    .tipWidth = 170,
    .captionSize = 13,
    .captionWidth = 60,
    .captionGround = "webBlackRectBg",
    .levelColor = 0xFFFF00,
    .placeholders = true,
};

constexpr Color white = 0xFFFFFF, green = 0x00FF00, yellow = 0xFFFF00;
constexpr int convertTip = 7674;
// One part's share of the ring is 360 / 6, so a change of PARTS needs a change here and in the
// cells of both tables. The arc is drawn as straight chords of 3 degrees.
constexpr double partDegrees = 60, wholeCircle = 360, arcStep = 3;
// In the sector's own coordinates. The ring's middle is the table's sector position plus 100 each
// way, (236, 281) on the phone, and another radius grows the arc around it without moving it.
constexpr Point arcCentre{100, 100};
constexpr int iconSide = 48;
constexpr GlowFilter cellTextOutline{.color = 0x000000, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 5};
constexpr int placeholderExpMax = 10000;
// tap() compares these with the button's index, and conversions holds the buttons in the same
// order.
enum Buttons { CONVERT, SUPER_CONVERT };

const RideChangePropView::Look& propLook() { return pickByTree(phonePropLook, tabletPropLook); }

}  // namespace

const RideChangePropView::Look& RideChangePropView::look() const { return propLook(); }

void PropItem::build() {
    const RideChangePropView::Look& look = propLook();
    ground_ = addPicture(this, look.cellGround);
    // The ground's width stands for its height as well, so the placing below counts on a square
    // picture.
    const double side = ground_->width();
    icon_ = add(make<GameImage>(), {(side - iconSide) / 2, 4});
    icon_->setSize(iconSide, iconSide);
    const int size = look.cellTextSize;
    const Label text{.size = size, .color = white, .align = Align::Center};
    // Both lines are stacked up from the lower edge: at size 16 the name starts 40 above it and
    // the level 20 above. They reach 10 past the ground on either side to give longer names room.
    // The words given here stand until the first setData().
    name_ = addLabel(this, tr(10206), {-10, side - 2 * (size + 4.0), side + 20, size + 6.0}, text);  // Convert Engine
    level_ = addLabel(this, "Lv.46", {-10, side - (size + 4.0), side + 20, size + 6.0}, text);
    for (TextField* line : {name_.get(), level_.get()}) line->setFilters({cellTextOutline});
}

void PropItem::setData(const CarModifyInfo* part) {
    if (!part) {
        part_.reset();
        name_->setText("");
        level_->setText("");
        icon_->dispose();
        return;
    }
    // The cell keeps its own copy for the tooltip, since the pointer leads into the message's list
    // and must not be held after the call.
    part_ = *part;
    name_->setText(part->name);
    level_->setText(fmt::format("Lv.{}", part->level));
    icon_->setImagePath(PathProxy::getRideGaiZhuangIcon(toInt(part->iconId)));
}

void PropItem::setGlay(bool lit) {
    if (!lit) return ground_->setFilters({});
    ground_->setFilters({GlowFilter{.color = 0xFFF09F, .blurX = 2, .blurY = 2, .strength = 5},
                         GlowFilter{.color = 0xFF7420, .blurX = 7, .blurY = 7, .strength = 7}});
}

void PropItem::showTips(Event& event) {
    if (!part_) return;
    const std::string text = fmt::format("{}{} +{}{}{} +{}{}{}/{}", tr(10207), part_->desc, part_->value,  // Current:
                                         tr(10208), part_->desc, part_->valueNext,                         // Next Lv:
                                         tr(10209), part_->expCurrent, part_->exp);                        // EXP
    // Escaping has to come first, or it would turn the line-break tags put in below into visible
    // text. The search can go on from the same place because the tag holds no newline.
    std::string markup = escapeMarkup(text);
    for (std::size_t at = markup.find('\n'); at != std::string::npos; at = markup.find('\n', at))
        markup.replace(at, 1, "<br>");
    TipsHost::show({markup, event.stagePoint, propLook().tipWidth, 4, 4});
}

void Sector::build() { setFilters({GlowFilter{.color = 0xFFFF00, .blurX = 2, .blurY = 3}}); }

/// From the top of the circle, clockwise on the screen.
void Sector::drawSector(double degrees) {
    // Angles outside 0 to 360 are clamped. The old arc is wiped before the test for 0, so 0 leaves
    // the shape empty.
    degrees_ = std::clamp(degrees, 0.0, wholeCircle);
    Graphics& pen = graphics();
    pen.clear();
    if (degrees_ <= 0) return;
    pen.lineStyle(5, 0xFF0000);
    const auto at = [this](double angle) {
        // Cosine and sine start at the right, so 90 is taken off to make 0 point up. As y grows
        // downwards, larger angles run clockwise: with a radius of 100, 0 gives (100, 0) and 90
        // gives (200, 100).
        const double radians = (angle - 90) * std::numbers::pi / 180;
        return Point{arcCentre.x + radius_ * std::cos(radians), arcCentre.y + radius_ * std::sin(radians)};
    };
    const Point start = at(0);
    pen.moveTo(start.x, start.y);
    // The last chord is cut to the exact angle. For 62 degrees the points lie at 3, 6 and so on to
    // 60, then at min(63, 62) = 62, where the loop ends because 63 >= 62.
    for (double angle = arcStep;; angle += arcStep) {
        const Point point = at(std::min(angle, degrees_));
        pen.lineTo(point.x, point.y);
        if (angle >= degrees_) break;
    }
}

void RideChangePropView::build() {
    const Look& l = look();
    const char* box = l.boxSkin;
    addFrame(this, box, l.upperBox);
    addFrame(this, box, l.lowerBox);
    if (l.bonusBox.width > 0) addFrame(this, box, l.bonusBox);
    addPicture(this, l.starPicture, l.star);
    sector = add(make<Sector>(l.radius), l.sector);
    // The arc spans the area of the cells, which answer presses with their tooltips, so it takes
    // no touches itself.
    sector->setTouchable(false);
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = add(make<PropItem>(), l.cells[i]);

    const auto line = [&](Point at, Color color) {
        return addLabel(this, "", {at.x, at.y, l.textWidth, l.textSize + 8.0}, {.size = l.textSize, .color = color});
    };
    name_ = line(l.name, green);
    level_ = line(l.level, l.levelColor);
    now_ = line(l.now, white);
    next_ = line(l.next, green);
    exp_ = add(make<ProgressBar>(Size{l.expWidth, l.expHeight}), l.exp);
    for (std::size_t i = 0; i < bonuses_.size(); ++i)
        bonuses_[i] = line(l.firstBonus + Point{0, l.bonusStep * double(i)}, white);
    if (l.placeholders)
        addLabel(this, tr(10203),
                 {l.note.x, l.note.y, l.textWidth, 3 * (l.textSize + 6.0)},  // Convert Bonus is affected
                 {.size = l.textSize, .color = yellow, .multiline = true});

    const auto button = [&](int index, const char* skin, int caption, Point at) {
        const auto made = add(make<WebRidePeiYangBtn>(Callback<void(Button*)>{this, &RideChangePropView::tap},
                                                      WebRidePeiYangBtn::Options{.index = index,
                                                                                 .skin = skin,
                                                                                 .caption = tr(caption),
                                                                                 .tipsWidth = 200,
                                                                                 .captionColor = white,
                                                                                 .captionSize = l.captionSize,
                                                                                 .captionWidth = l.captionWidth,
                                                                                 .captionWraps = true,
                                                                                 .captionGround = l.captionGround}),
                              at);
        return made;
    };
    const auto convert = button(CONVERT, l.convertSkin, 10200, l.convert);  // Convert
    convert->setTipsID(convertTip);
    // These are raw pointers that keep nothing alive; the buttons come from the two controls added
    // to the view.
    conversions = {convert->button(),
                   button(SUPER_CONVERT, l.superSkin, 10201, l.superConvert)->button()};  // Super Convert
    // This waits until the children exist, because clear() writes to them. The subscription
    // follows for the same reason, as setData() can be called from then on.
    clear();
    NResponder::add(ApplicationCMD::CAR_PARTS, this, &RideChangePropView::setData);
}

// Needs build() to have made the children. The cells lose their glow but keep the parts they were
// given, which only setData() changes. The arc goes to one part's share, 60 degrees, and the bar
// to 0 of 10000.
void RideChangePropView::clear() {
    for (const Ref<PropItem>& cell : cells) cell->setGlay(false);
    exp_->setValue(0, placeholderExpMax);
    sector->drawSector(partDegrees);
    name_->setText("");
    level_->setText("");
    now_->setText("");
    next_->setText("");
    const std::array<std::string, BONUSES> placeholders{
        tr(10194), tr(10195), tr(10196),
        tr(10197), tr(10198), tr(10199)};  // COM ATK, STR ATK, COM DEF, STR DEF, HP, 1st Str
    // The tablet shows the bare names of the bonuses until a message brings their values; the
    // phone leaves the lines empty.
    for (std::size_t i = 0; i < bonuses_.size(); ++i) bonuses_[i]->setText(look().placeholders ? placeholders[i] : "");
}

void RideChangePropView::tap(Button* button) {
    // The first button converts at once. The other only asks for the panel of the bulk conversion,
    // whose request is sent from the count prompt's onOk().
    button->index == CONVERT ? MycarCGMessage::CG_CAR_MODIFY_COMMON() : MycarCGMessage::CG_CAR_MODIFY_ONEKEY_PANAL();
}

void RideChangePropView::setData(const gc::GC_CAR_MODIFY_PANAL& message) {
    // Cells and lines past the end of a shorter list are blanked, so that nothing of an earlier message stays.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->setData(i < message.parts.size() ? &message.parts[i] : nullptr);
        cells[i]->setGlay(i < message.parts.size() && int(i) == message.currentPart);
    }
    // An index below 0 or past the list means that no part is current: its lines are blanked and
    // the arc goes, while the cells and bonuses are still filled from the message.
    const bool known = message.currentPart >= 0 && std::size_t(message.currentPart) < message.parts.size();
    if (known) {
        const CarModifyInfo& part = message.parts[std::size_t(message.currentPart)];
        name_->setText(part.name);
        level_->setText(fmt::format("Lv.{}", part.level));
        now_->setText(tr(10204) + Joins::captioned(part.desc, std::to_string(part.value)));       // Now:
        next_->setText(tr(10205) + Joins::captioned(part.desc, std::to_string(part.valueNext)));  // Next Lv:
        // Experience beyond what the level needs shows as a full bar, 130 of 100 as 100 of 100.
        // The tooltip prints the figures uncut.
        exp_->setValue(std::min(part.expCurrent, part.exp), part.exp);
    } else {
        name_->setText("");
        level_->setText("");
        now_->setText("");
        next_->setText("");
        exp_->dispose();
    }
    for (std::size_t i = 0; i < bonuses_.size(); ++i) {
        const bool has = i < message.bonuses.size();
        bonuses_[i]->setText(
            has ? Joins::captioned(message.bonuses[i].desc, fmt::format("{}", message.bonuses[i].value)) : "");
    }
    // The arc ends at the current part's place on the ring: index 0 draws none, 2 gives 120
    // degrees and 5 gives 300.
    sector->drawSector(known ? message.currentPart * partDegrees : 0);
}
