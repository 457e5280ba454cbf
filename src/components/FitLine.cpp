#include "components/FitLine.h"

#include "platform/text/TextField.h"

namespace {

constexpr double marginShare = 0.06, widestMargin = 8;

}  // namespace

double fitLineRoom(double width) { return width - 2 * std::floor(std::min(width * marginShare, widestMargin)); }

void fitLine(TextField* field, const Rect& face, double slack) {
    const double room = fitLineRoom(face.width);
    const double margin = (face.width - room) / 2;
    field->setShrinkToFit(false);
    field->setWidth(room);
    const double height = field->textHeight() + slack;
    field->setHeight(height);
    field->setShrinkToFit(field->overflows());

    const double needed = field->overflows() ? field->textWidth() + 2 * TextField::gutter : room;
    field->setWidth(needed);
    field->setScaleX(room / needed);
    field->setPosition(face.x + margin, face.y + (face.height > 0 ? (face.height - height) / 2 : 0));
}
