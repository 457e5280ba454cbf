#include "components/FitLine.h"

#include "components/Names.h"
#include "platform/text/TextField.h"

namespace {

constexpr double marginShare = 0.06, widestMargin = 8;

/// The field as wide as the face's room and `slack` higher than its text's line at its full size, on the face.
void placeLine(TextField* field, const Rect& face, double slack) {
    const double room = fitLineRoom(face.width);
    field->setShrinkToFit(false);
    field->setScaleX(1);
    field->setWidth(room);
    const double height = field->textHeight() + slack;
    field->setHeight(height);
    field->setPosition(face.x + (face.width - room) / 2, face.y + (face.height > 0 ? (face.height - height) / 2 : 0));
}

}  // namespace

double fitLineRoom(double width) { return width - 2 * std::floor(std::min(width * marginShare, widestMargin)); }

void fitLine(TextField* field, const Rect& face, double slack) {
    placeLine(field, face, slack);
    field->setShrinkToFit(field->overflows());
    const double room = field->width();
    const double needed = field->overflows() ? field->textWidth() + 2 * TextField::gutter : room;
    field->setWidth(needed);
    field->setScaleX(room / needed);
}

void fitName(TextField* field, std::string_view name, const Rect& face, double slack) {
    field->setText(name);
    placeLine(field, face, slack);
    field->setShrinkToFit(true);
    showName(field, name);
}
