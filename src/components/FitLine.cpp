#include "components/FitLine.h"

#include <algorithm>
#include <cmath>

#include "components/Names.h"
#include "platform/text/TextField.h"

namespace {

constexpr double marginShare = 0.06, widestMargin = 8;

/// The field as wide as the face's room and `slack` higher than its text's line at its full size, on the face.
void placeLine(TextField* field, const Rect& face, double slack) {
    const double room = fitLineRoom(face.width);
    field->setWordWrap(false);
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
    const double smallest = field->smallestLetterScale();
    field->setText(name);
    // Whole at the least shrinking, on one line before more: the letters of a name too long for one line at their size
    // stay as large as those of the names beside it, on the lines that the face's height holds.
    const auto fits = [&](bool wraps, double scale) {
        placeLine(field, face, slack);
        field->setSmallestLetterScale(scale);
        field->setShrinkToFit(scale < 1);
        if (wraps) {
            field->setWordWrap(true);
            field->setHeight(face.height);
        }
        return !field->overflows() && field->letterScale() >= scale;
    };
    const bool wrapping = face.height > 0;
    if (!fits(false, 1) && wrapping && (fits(true, 1) || (!fits(false, readableScale) && fits(true, readableScale)))) {
        // Lines of about one length: the narrowest field that keeps their count, so that no character stands alone.
        const int lines = field->numLines();
        const double scale = field->letterScale();
        double wide = field->width(), narrow = wide / lines;
        while (wide - narrow > 1) {
            const double middle = (wide + narrow) / 2;
            field->setWidth(middle);
            const bool keeps = !field->overflows() && field->numLines() == lines && field->letterScale() >= scale;
            (keeps ? wide : narrow) = middle;
        }
        field->setWidth(wide);
        field->setX(face.x + (face.width - wide) / 2);
        const double height = std::min(face.height, field->textHeight() + slack);
        field->setHeight(height);
        field->setY(face.y + (face.height - height) / 2);
        field->setSmallestLetterScale(smallest);
        return;
    }
    // On one line, shrunk no further than a name's letters may be, or cut.
    placeLine(field, face, slack);
    field->setShrinkToFit(true);
    field->setSmallestLetterScale(smallest);
    showName(field, name);
}
