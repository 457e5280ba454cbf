/*
 * Shows a small column of text rows beside a stage point and reports which row was tapped. show()
 * stores the labels, flags and callback, has the row list fill its rows from them, draws a box to
 * fit, and then places the menu in its layer.
 */
#include "view/common/menus/OperateContiner.h"

#include "components/FitLine.h"
#include "components/Pick.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/StageManager.h"
#include "view/common/tips/TipsBox.h"

namespace {

struct Look {
    double width, rowHeight, textSize;
};
constexpr Look phoneLook{.width = 165, .rowHeight = 40, .textSize = 22},
    tabletLook{.width = 95, .rowHeight = 21, .textSize = 14};
constexpr double topGap = 5;
constexpr Color ink = 0xFFFFFF, disabledInk = 0x808080;

const Look& look() { return pickByTree(phoneLook, tabletLook); }

/// Along one axis: after the point or else before it, and then drawn back as far as its scale makes it stick out.
double startBeside(double point, double length, double scale, double room) {
    // With room 1000, length 95 and scale 1, point 900 stays at 900 (995 fits) and point 950 flips
    // to 855. The test uses the unscaled length, so the next line corrects for scale: at 1.5,
    // point 900 is drawn back to 857.
    const double start = point + length < room ? point : point - length;
    return std::min(start, std::floor(room - length * scale));
}

}  // namespace

OperateItem::OperateItem() = default;

void OperateItem::build() {
    label_ = add(make<TextField>());
    graphics().beginFill(0, 0).drawRect(0, 0, look().width, look().rowHeight).endFill();
    label_->setDefaultFormat({.size = look().textSize, .color = ink, .align = Align::Center});
    // The label lets touches through, so that the row itself, with its unseen rectangle, takes the
    // tap.
    label_->setTouchable(false);
}

OperateItem::~OperateItem() = default;

void OperateItem::showLabel(const std::string& text) {
    label_->setText(text);
    fitLine(label_, {0, -topGap / 2, look().width, look().rowHeight}, 2 * TextField::gutter);
}

void OperateItem::setEnable(bool enabled) {
    enabled_ = enabled;
    label_->setTextColor(enabled ? ink : disabledInk);
}

void OperateItem::tapItem(Event&) {
    if (enabled_) callBack(index_);
}

void OperateContiner::build() {
    rows_ =
        add(RowList<OperateItem>::create({.step = {0, look().rowHeight}}, {.make = {this, &OperateContiner::makeRow},
                                                                           .fill = {this, &OperateContiner::fillRow}}),
            {0, topGap});
    GameConfig::resetRect(this);
}

void OperateContiner::fillRow(OperateItem& row, int index) {
    const auto at = std::size_t(index);
    row.setIndex(index);
    row.showLabel(labels_[at]);
    // The flags may be fewer than the labels; the size test comes first so that a missing one is
    // never read.
    row.setEnable(at >= enabled_.size() || enabled_[at]);
    row.callBack = onRow_;
}

void OperateContiner::show(Point at, const std::vector<std::string>& labels, const Callback<void(int)>& onRow,
                           const std::vector<bool>& enabled) {
    // fillRow reads these three members, so they must be set before setCount has the rows filled.
    labels_ = labels;
    enabled_ = enabled;
    onRow_ = onRow;
    rows_->setCount(int(labels.size()));
    // Four rows on the phone give 4 * 40 + 5 = 165 in height.
    const Size size{look().width, double(labels.size()) * look().rowHeight + topGap};
    drawTipsBox(graphics(), size);
    if (!continer) return;

    const Point point = continer->globalToLocal(at);
    setPosition(startBeside(toInt(point.x), size.width, scaleX(), StageManager::stageWidth()),
                startBeside(toInt(point.y), size.height, scaleY(), StageManager::stageHeight()));
    continer->addChild(this);
    logDebug("Player menu", at.x, at.y, x(), y());
}
