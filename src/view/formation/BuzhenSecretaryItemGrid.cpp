#include "view/formation/BuzhenSecretaryItemGrid.h"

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
const Look& look() { return GameConfig::isPhone() ? phoneLook : tabletLook; }

constexpr int frameThickness = 3;
constexpr Color frameColor = 0xFF4D00;

}  // namespace

void BuzhenSecretaryItemGrid::build() {
    ItemGrid::build();
    setBgBitmap(look().background);
    head_ = make<SecretaryItem>(look().headSide);
    head_->touchOnHanlder = pressed_;
    const Rect box = getBg()->boundsIn(this);
    frame_ = GeometricModelUtil::getSimpleRectangle(frameThickness, frameColor, box.width, box.height);
    frame_->setTouchable(false);
}

Point BuzhenSecretaryItemGrid::inset() const { return {look().headOffset, look().headOffset}; }

void BuzhenSecretaryItemGrid::setData(Long secretaryId, int) {
    head_->setItemData(secretaryId);
    setItem(head_);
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
