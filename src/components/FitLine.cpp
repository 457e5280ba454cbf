#include "components/FitLine.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "components/Names.h"
#include "platform/text/LineBreaks.h"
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
    // A name of more characters than the face's lines hold, even of the narrowest letters, goes on one line at once.
    const double smallestSize = field->defaultFormat().size * readableScale;
    const bool wrapping = face.height > 0 && smallestSize > 0 &&
                          characterCount(name) <= std::floor(face.height / smallestSize) *
                                                      std::ceil(fitLineRoom(face.width) / (smallestSize / 4));
    // The widest stretch that no line may break, a word or a Chinese character, at the letters' full size.
    double widest = 0;
    if (wrapping) {
        const auto probe = make<TextField>();
        probe->setDefaultFormat(field->defaultFormat());
        for (const std::string& stretch : LineBreaks::unbreakable(name)) {
            probe->setText(stretch);
            widest = std::max(widest, probe->textWidth());
        }
    }
    const auto wholeWords = [&] { return widest * field->letterScale() + 2 * TextField::gutter <= field->width(); };
    // Whole at the least shrinking, on one line before more: the letters of a name too long for one line at their size
    // stay as large as those of the names beside it, on the lines that the face's height holds, and its words whole
    // where smaller letters on fewer lines keep them so.
    const auto fits = [&](bool wraps, double scale, bool words) {
        placeLine(field, face, slack);
        field->setSmallestLetterScale(scale);
        field->setShrinkToFit(scale < 1);
        if (!wraps) return !field->overflows() && field->letterScale() >= scale;
        field->setWordWrap(true);
        field->setHeight(face.height);
        // Fewer lines, where smaller letters hold it on them: whole words first, then the fewest lines.
        const auto fewerLines = [&] {
            const int lines = field->numLines();
            if (lines > 1) field->setHeight(field->textHeight() * (lines - 1) / lines);
            return lines > 1 && !field->overflows() && field->letterScale() >= scale;
        };
        if (field->overflows() || field->letterScale() < scale) return false;
        if (words) {
            while (!wholeWords())
                if (!fewerLines()) return false;
            return true;
        }
        double kept = field->height();
        for (int keptLines = field->numLines(); fewerLines();) {
            if (field->numLines() < keptLines)
                std::tie(kept, keptLines) = std::pair(field->height(), field->numLines());
        }
        field->setHeight(kept);
        return !field->overflows() && field->letterScale() >= scale;
    };
    const auto wrapped = [&](double scale) { return fits(true, scale, true) || fits(true, scale, false); };
    if (!fits(false, 1, false) && wrapping &&
        (fits(true, 1, true) || (!fits(false, readableScale, false) && wrapped(readableScale)))) {
        // Lines of about one length: the narrowest field that keeps their count, so that no character stands alone.
        const int lines = field->numLines();
        const double scale = field->letterScale();
        const bool words = wholeWords();
        double wide = field->width(), narrow = wide / lines;
        while (wide - narrow > 1) {
            const double middle = (wide + narrow) / 2;
            field->setWidth(middle);
            const bool keeps = !field->overflows() && field->numLines() == lines && field->letterScale() >= scale &&
                               (!words || wholeWords());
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
