/*
 * Draws one place on a map and redraws it from each new set of data. build() makes the parts that
 * a point has from the start, while the vacancy flag, the bonus, the own mark and the rush text
 * are made when first needed and then only shown or hidden. Positions, sizes and picture names
 * come from the Look, which is held by reference and so must outlive the point. The input handlers
 * change no data: they brighten the point or pass its index to the tap callback.
 */
#include "view/common/maps/ZonePoint.h"

#include "components/GameImage.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/data/HumanInfoData.h"
#include "net/message/data/MapPointData.h"
#include "net/message/data/WorldMapData.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"
#include "utils/FilterUtil.h"
#include "view/common/Labels.h"

namespace {

constexpr int rushText = 10327;  // (More revenu)
constexpr Color bonusGreen = 0x33FF00;

}  // namespace

// The building's top left corner is fixed, at the corner of the hit area, so a larger picture
// grows to the right and down.
const ZonePoint::Look ZonePoint::Look::phoneLot{.hit = {-12, -108, 170, 185},
                                                .building = {-12, -108},
                                                .fromBottomRight = false,
                                                .plate = "minggeItemName",
                                                .vacancy = "zone_map_pointer",
                                                .ownMark = "myzone_icon",
                                                .plateBox = {-2, 44, 155, 32},
                                                .vacancyAt = {0, -40},  // the flag over the bonus's dark ground
                                                .ownMarkAt = {-14, 20},
                                                .ownMarkSize = {},
                                                .bonusBox = {0, 36, 150, 34},
                                                .rushBox = {-10, 10, 175, 30},
                                                .nameSize = 20,
                                                .bonusSize = 26,
                                                .brightOnTouch = true};
// The building's bottom right corner is fixed at (215, 117): a picture 100 wide and 80 high is
// placed at (115, 37), and a larger one grows to the left and up.
const ZonePoint::Look ZonePoint::Look::phoneCentre{.hit = {55, -33, 165, 185},
                                                   .building = {215, 117},
                                                   .fromBottomRight = true,
                                                   .plate = "minggeItemName",
                                                   .vacancy = "zone_map_pointer",
                                                   .ownMark = "myzone_icon",
                                                   .plateBox = {58, 118, 155, 32},
                                                   .vacancyAt = {53, 35},
                                                   .ownMarkAt = {44, 92},
                                                   .ownMarkSize = {},
                                                   .bonusBox = {58, 110, 155, 34},
                                                   .rushBox = {48, 84, 175, 30},
                                                   .nameSize = 20,
                                                   .bonusSize = 26,
                                                   .brightOnTouch = true};
// The plate runs from x 22 to 148, which is also where the building's right edge is fixed, so the
// two stay flush for a picture of any width.
const ZonePoint::Look ZonePoint::Look::tabletLot{.hit = {20, -70, 135, 140},
                                                 .building = {148, 45},
                                                 .fromBottomRight = true,
                                                 .plate = "webZoneMapBuildingName",
                                                 .vacancy = "webZoneMapPointer",
                                                 .ownMark = "webmyzone_icon",
                                                 .plateBox = {22, 46, 126, 22},
                                                 .vacancyAt = {22, -14},  // the flag over the bonus's dark ground
                                                 .ownMarkAt = {-5, 5},
                                                 .ownMarkSize = {180, 90},
                                                 .bonusBox = {22, 40, 126, 24},
                                                 .rushBox = {12, 24, 146, 20},
                                                 .nameSize = 12,
                                                 .bonusSize = 16,
                                                 .brightOnTouch = false};
// A copy, so it has to stay below tabletLot: objects in one source file are initialised in the
// order of their definitions.
const ZonePoint::Look ZonePoint::Look::tabletCentre = ZonePoint::Look::tabletLot;

void ZonePoint::build() {
    const Look& look = look_;
    setTouchable(true);
    const auto hit = add(make<Shape>());
    // Alpha 0 keeps the rectangle unseen while it gives the point a touch area that does not
    // depend on the building's picture.
    hit->graphics().beginFill(0, 0).drawRect(look.hit);
    // The image gets placeBuilding as its callback, since a building fixed at its bottom right can
    // be placed only once its width and height are known.
    building_ = add(make<GameImage>(GameImageType::GAME_COMMON, true, Callback<>{this, &ZonePoint::placeBuilding}));
    plate_ = add(make<Bitmap>(EmbedResource::getEmbedResource(look.plate)), look.plateBox.topLeft());
    plate_->setWidth(look.plateBox.width);
    name_ = addLabel(this, "", look.plateBox, {.size = look.nameSize, .color = 0xFFFFFF, .align = Align::Center});
    // Centres the text on the plate's height: on a phone lot (y 44, height 32) a field 26 high
    // moves to 47.
    name_->setY(look.plateBox.y + (look.plateBox.height - name_->height()) / 2);
    plate_->setVisible(false);
}

// Leaves the visibility of name_ alone, so it suits a point whose name setData has not hidden.
void ZonePoint::showNumber() {
    plate_->setVisible(true);
    name_->setText(std::to_string(index_));
}

void ZonePoint::setData(const CityInfoData& lot) {
    if (lot.isSpace == 1) {
        const Look& look = look_;
        building_->setVisible(false);
        plate_->setVisible(false);
        name_->setText("");
        name_->setVisible(false);
        // The flag and the bonus are made together, so testing vacancy_ answers for both, here and
        // where a held lot hides them.
        if (!vacancy_) {
            vacancy_ = add(make<Bitmap>(EmbedResource::getEmbedResource(look.vacancy)), look.vacancyAt);
            bonus_ = addLabel(this, "", look.bonusBox,
                              {.size = look.bonusSize, .color = bonusGreen, .align = Align::Center});
        }
        vacancy_->setVisible(true);
        bonus_->setVisible(true);
        bonus_->setText("+" + std::to_string(lot.incomeRate) + "%");
        // Without this, a lot that was the player's own and is now free would keep its mark.
        markOwn(false);
        return;
    }
    if (vacancy_) {
        vacancy_->setVisible(false);
        bonus_->setVisible(false);
    }
    showHolder(PathProxy::getZoneCityMapPath(lot.photo), lot.humanName, true);
    // While the player's own data is missing, no lot is marked; the null test must come before the
    // UUID is read.
    const auto& human = PlayerDataLocator::getInstance()->humanInfo;
    markOwn(human && human->UUID.get() == lot.humanUUId);
}

void ZonePoint::setData(const SilveroreInfoData& centre) {
    const Look& look = look_;
    // A centre may withhold its holder's name: the plate then goes with it, but the building still
    // shows.
    showHolder(PathProxy::getTradeBuildingImage(centre.silveroreImage), centre.humanName, centre.canShowHumanName != 0);
    markOwn(centre.isMine != 0);
    if (centre.isRushing == 0) {
        if (rush_) rush_->setVisible(false);
        return;
    }
    // Made at the first rush and kept, so a centre that has never been rushing has no such text to
    // hide.
    if (!rush_) {
        rush_ = addLabel(this, tr(rushText), look.rushBox,  // (More revenu)
                         {.size = look.nameSize, .color = 0xFFFFFF, .align = Align::Center});
        rush_->setFilters({FilterUtil::dropShadow});
    }
    rush_->setVisible(true);
}

void ZonePoint::showHolder(const std::string& path, const std::string& name, bool named) {
    building_->setVisible(true);
    // New data with the same picture leaves the image as it is instead of setting its path again.
    if (building_->imagePath() != path) building_->setImagePath(path);
    plate_->setVisible(named);
    name_->setVisible(named);
    showName(name_, named ? name : "");
}

void ZonePoint::markOwn(bool own) {
    const Look& look = look_;
    if (!own) {
        if (ownMark_) ownMark_->setVisible(false);
        return;
    }
    if (!ownMark_) {
        ownMark_ = make<Bitmap>(EmbedResource::getEmbedResource(look.ownMark));
        // A width of 0 skips both sizes; the tablet's mark is stretched to 180 by 90.
        if (look.ownMarkSize.width > 0) {
            ownMark_->setWidth(look.ownMarkSize.width);
            ownMark_->setHeight(look.ownMarkSize.height);
        }
        ownMark_->setPosition(look.ownMarkAt);
        // The mark is made after build() has added the other parts, so it goes in at index 0 to
        // lie behind them and not over the building and the name.
        addChildAt(ownMark_, 0);
    }
    ownMark_->setVisible(true);
}

bool ZonePoint::ownMarked() const { return ownMark_ && ownMark_->visible(); }

void ZonePoint::placeBuilding() {
    const Look& look = look_;
    if (!look.fromBottomRight) return building_->setPosition(look.building);
    // Subtracts the picture's size from the fixed corner, so this has to run again whenever that
    // size changes.
    building_->setPosition(look.building.x - building_->width(), look.building.y - building_->height());
}

// Replaces the point's whole filter list, so any other filter set on the point itself would be
// lost; the rush text keeps its shadow, which is set on the text.
void ZonePoint::brighten(bool on) { on ? setFilters({FilterUtil::getButtonBrightnessFilter()}) : setFilters({}); }

// brightOnTouch picks one pair of handlers: if true only touches brighten the point, if false only
// the mouse does, so the two pairs never undo each other.
void ZonePoint::touchOnItem(Event&) {
    if (look_.brightOnTouch) brighten(true);
}
void ZonePoint::touchOutItem(Event&) {
    if (look_.brightOnTouch) brighten(false);
}
void ZonePoint::tapItem(Event&) { onTap_(index_); }
void ZonePoint::mouseOver(Event&) {
    if (!look_.brightOnTouch) brighten(true);
}
void ZonePoint::mouseOut(Event&) {
    if (!look_.brightOnTouch) brighten(false);
}
