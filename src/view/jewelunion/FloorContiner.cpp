/*
 * Draws one page of the floor tower and reuses the same five places and four stairs for each page.
 * Showing a position works out its page, moves the places and stairs to that page's zig-zag, fills
 * in the floors and only then moves the light and the marker. Even and odd pages mirror each
 * other, so the path continues from one page to the next.
 */
#include "view/jewelunion/FloorContiner.h"

#include "components/GameImage.h"
#include "lang/Texts.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"

namespace {

constexpr Color white = 0xFFFFFF, litYellow = 0xFFF100;
constexpr int markerPicture = 2;
constexpr Point markerShift{10, -10};

}  // namespace

void FloorContiner::FloorItem::build() {
    const auto gate = addPicture(this, look_.gate);
    lock_ = addPicture(this, "minggeBagLock");
    lock_->setPosition((gate->width() - lock_->width()) / 2, (gate->height() - lock_->height()) / 2);
    const auto plate = addPicture(this, look_.plate);
    // The plate's middle lies on the gate's lower edge: a gate 100 high and a plate 30 high give y
    // = 85.
    plate->setPosition((gate->width() - plate->width()) / 2, gate->height() - plate->height() / 2);
    name_ = addLabel(this, "", {plate->x(), plate->y(), plate->width(), plate->height()},
                     {.size = look_.nameSize, .color = white, .align = Align::Center});
}

void FloorContiner::FloorItem::setData(const JewelryAllanceMapInfoData& floor) {
    name_->setText(StringUtil::format(tr("which_guan_qia"), floor.smallCrossingId));  // Stage {0}
    name_->setTextColor(white);
    // A floor keeps its lock unless it is marked as passed with 1; setLit then opens the current
    // floor even if it is not passed.
    lock_->setVisible(floor.passOrNot != 1);
}

void FloorContiner::FloorItem::setLit(bool lit) {
    // Turning the light off restores only the colour. The lock comes back with the next setData,
    // so setData has to run before setLit.
    name_->setTextColor(lit ? litYellow : white);
    if (lit) lock_->setVisible(false);
}

void FloorContiner::build() {
    const Look& look = look_;
    for (std::size_t i = 0; i < 2; ++i) {
        // The stairs start in the layout of an even page; showFloor changes only their height.
        highToLow_[i] = addPicture(this, look.highToLow, {look.stairX, look.evenHighToLowY[i]});
        lowToHigh_[i] = addPicture(this, look.lowToHigh, {look.stairX, look.evenLowToHighY[i]});
    }
    for (std::size_t k = 0; k < places_.size(); ++k)
        places_[k] = add(make<FloorItem>(look), {look.evenX[k], look.y[k]});
    marker_ = add(make<GameImage>(GameImageType::GAME_COMMON, true));
    marker_->setImagePath(PathProxy::getActiveImgPath(markerPicture));
    marker_->setTouchable(false);
    marker_->setVisible(false);
}

void FloorContiner::showFloor(const std::vector<JewelryAllanceMapInfoData>& floors, int position) {
    if (position < 1) return;
    const Look& look = look_;
    // Position 8 has index 7, so the page starts at index 5, is odd, and the lit place is 7 % 5 =
    // 2.
    const int index = position - 1, start = index / floorNum * floorNum;
    const bool even = (start / floorNum) % 2 == 0;
    for (std::size_t k = 0; k < places_.size(); ++k) {
        places_[k]->setPosition((even ? look.evenX : look.oddX)[k], look.y[k]);
        const std::size_t at = std::size_t(start) + k;
        if (at < floors.size()) places_[k]->setData(floors[at]);
    }
    for (std::size_t i = 0; i < 2; ++i) {
        highToLow_[i]->setY(even ? look.evenHighToLowY[i] : look.evenLowToHighY[i]);
        lowToHigh_[i]->setY(even ? look.evenLowToHighY[i] : look.evenHighToLowY[i]);
    }
    // The old light goes out before the new one comes on, because both may be the same place:
    // positions 2 and 7 both use place 1.
    if (lit_ >= 0) places_[std::size_t(lit_)]->setLit(false);
    lit_ = index % floorNum;
    FloorItem* current = places_[std::size_t(lit_)];
    current->setLit(true);
    // Read after the places have moved, so the marker follows the layout of the page now shown.
    marker_->setPosition(current->x() + markerShift.x, current->y() + markerShift.y);
    marker_->setVisible(true);
}
