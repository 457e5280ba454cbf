/*
 * Draws one entry of the formation list: background, icon, a label with the level, and a frame
 * that is a child only while the entry is selected. The parts are made in build, which has to run
 * before data or a selection is set. The entry keeps its own copy of the formation, from which the
 * tooltip is written later, while a tap passes on only the index.
 */
#include "view/formation/ZhenXingItem.h"

#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "components/Names.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "utils/DisplayUtils.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"

namespace {

struct Look {
    const char* background;
    const char* labelPlate;  // under the label; null for none
    Rect icon, label;
    TextStyle::TextSize labelSize;
    bool named;  // the label starts with the formation's name
    int tipWidth;
};
const Look phoneLook{
    .background = "touxiang",
    .labelPlate = "minggeItemName",
    .icon = {25, 10, 80, 80},
    .label = {0, 96, 130, 28},
    .labelSize = 20,
    .named = false,
    .tipWidth = 230,
};
const Look tabletLook{
    .background = "webEmployeeHeadBg",
    .labelPlate = nullptr,
    .icon = {4, 4, 62, 62},
    .label = {-8, 70, 86, 20},
    .labelSize = TextStyle::WEB_INFO_TEXT_SIZE,
    .named = true,
    .tipWidth = 180,
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr int frameThickness = 3;
constexpr Color frameColor = 0xFF4D00;

}  // namespace

void ZhenXingItem::build() {
    background_ = addPicture(this, look().background);
    if (look().labelPlate) addPicture(this, look().labelPlate, look().label.topLeft());
    icon_ = add(make<GameImage>(GameImageType::GAME_COMMON, true), look().icon.topLeft());
    icon_->setWidth(look().icon.width);
    icon_->setHeight(look().icon.height);
    label_ = addLabel(this, "", look().label, {.size = look().labelSize(), .color = 0xFFFFFF, .align = Align::Center});
    // The frame follows the background alone, because the label may reach past it: the tablet's
    // starts at x = -8.
    const Rect box = background_->boundsIn(this);
    // The line lies wholly inside the entry, so that none of it shows at the edge of the strip's next page.
    frame_ = GeometricModelUtil::getSimpleRectangle(frameThickness, frameColor, box.width - frameThickness,
                                                    box.height - frameThickness);
    frame_->setPosition(box.x + frameThickness / 2.0, box.y + frameThickness / 2.0);
    // The frame lies over the entry and must let touches through to it.
    frame_->setTouchable(false);
}

void ZhenXingItem::setData(const SimpleArrayData& formation) {
    data_ = formation;
    // Level 3 reads "Lv.3" on the phone; on the tablet the name stands before it, escaped so that
    // none of its characters is taken for markup.
    const std::string level = "Lv." + std::to_string(formation.arrayLevel);
    // A name too long for the entry gives way, so that its level stays in view.
    if (look().named)
        showName(label_.get(), formation.arrayName,
                 [&](const std::string& name) { return escapeMarkup(name) + level; });
    else
        label_->setText(level);
    icon_->setImagePath(PathProxy::getBuzhenZhenxingIconPath(formation.photoId));
}

void ZhenXingItem::setSelected(bool selected) {
    selected_ = selected;
    // Added last, the frame lies over the icon and label; the member keeps it alive while it is
    // off the entry.
    selected ? addChild(frame_) : frame_->removeFromParent();
}

void ZhenXingItem::tapItem(Event&) {
    if (clickFunction) clickFunction(index_);
}

void ZhenXingItem::showTips(Event& event) {
    // An entry that was never given data has no tooltip, though its taps are still reported.
    if (!data_) return;
    TipsPanel::getInstance()->show(TipsContent::getZhenXingHtmlString(*data_), event.stagePoint,
                                   {.width = look().tipWidth});
}
