/*
 * Shows one secretary's head in a cell, with a frame around it while the cell is selected. build
 * creates the head and the frame once, and setData and setSelected reuse them, so build must have
 * run first. The selected_ flag outlives a change of data, which lets setData put the frame back
 * over the new head.
 */
#include "view/formation/BuzhenSecretaryItemGrid.h"

#include "components/Pick.h"
#include "platform/display/Shape.h"
#include "shell/GameConfig.h"
#include "utils/DisplayUtils.h"

namespace {

struct Look {
    const char* background;
    double headSide, headOffset;
};
constexpr Look phoneLook{.background = "touxiang", .headSide = 100, .headOffset = 11};
constexpr Look tabletLook{.background = "webEmployeeHeadBg", .headSide = 60, .headOffset = 5};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr int frameThickness = 3;
constexpr Color frameColor = 0xFF4D00;

}  // namespace

void BuzhenSecretaryItemGrid::build() {
    ItemGrid::build();
    setBgBitmap(look().background);
    head_ = make<SecretaryItem>(look().headSide);
    head_->touchOnHanlder = pressed_;
    const Rect box = getBg()->boundsIn(this);
    // The line lies wholly inside the entry, so that none of it shows at the edge of the strip's next page.
    frame_ = GeometricModelUtil::getSimpleRectangle(frameThickness, frameColor, box.width - frameThickness,
                                                    box.height - frameThickness);
    // A line is drawn centred on its path. Starting 1.5 in, with sides 3 shorter, its outer edge
    // meets the box: for a box 110 wide the path runs from 1.5 to 108.5.
    frame_->setPosition(box.x + frameThickness / 2.0, box.y + frameThickness / 2.0);
    frame_->setTouchable(false);
}

Point BuzhenSecretaryItemGrid::inset() const { return {look().headOffset, look().headOffset}; }

void BuzhenSecretaryItemGrid::setData(Long secretaryId, int) {
    head_->setItemData(secretaryId);
    setItem(head_);
    // Adding the frame again brings it above the head that was just placed.
    if (selected_) addChild(frame_);
}

void BuzhenSecretaryItemGrid::setSelected(bool selected) {
    selected_ = selected;
    selected ? addChild(frame_) : frame_->removeFromParent();
}

void BuzhenSecretaryItemGrid::dispose() {
    ItemGrid::dispose();
    head_->dispose();
}
