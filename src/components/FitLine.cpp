#include "components/FitLine.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "components/Names.h"
#include "platform/Utf.h"
#include "platform/text/Graphemes.h"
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

/// A stretch of a name that no line may break: a word with the blanks after it, a Chinese character, an emoji with its
/// marks, or a piece of a word too wide for its line.
struct Stretch {
    std::u16string text, blanks;
    bool hyphen = false;  // a piece of a Latin word that goes on: ends its line with a hyphen
    double width = 0, withBlanks = 0, withHyphen = 0;
};

/// A blank after which a line may end.
bool isBlank(char16_t unit) {
    return unit == ' ' || unit == '\t' || unit == 0x3000 || (unit >= 0x2000 && unit <= 0x200A) || unit == 0x205F;
}

/// Whether a word that breaks after this piece reads as Latin script there: its last letter, past the marks on it.
bool latinBefore(std::u16string_view piece) {
    for (auto at = piece.rbegin(); at != piece.rend(); ++at) {
        const char16_t unit = *at;
        if (unit >= 0x0300 && unit <= 0x036F) continue;  // a combining mark
        return (unit < 0x80 && std::isalpha(unit)) || (unit >= 0xC0 && unit <= 0x24F && unit != 0xD7 && unit != 0xF7);
    }
    return false;
}

/// The widths of texts on one line at the field's full size, and the height of a line.
class Measure {
public:
    explicit Measure(const TextFormat& format) : probe_(make<TextField>()) {
        probe_->setDefaultFormat(format);
        probe_->setWidth(1e6);
    }
    double operator()(std::u16string_view text) {
        probe_->setText(Utf::toUtf8(text));
        return probe_->textWidth();
    }
    double lineHeight() {
        probe_->setText("x");
        return probe_->textHeight();
    }

private:
    Ref<TextField> probe_;
};

/// The name's stretches, with a word that is wider than `widest` alone broken between its letters into the fewest
/// pieces of about one width that are no wider, each with the hyphen after it where `hyphens` are asked for.
std::vector<Stretch> stretchesOf(const std::u16string& units, double widest, bool hyphens, Measure& measure) {
    std::vector<Stretch> stretches;
    const double hyphen = hyphens ? measure(u"-") : 0, pair = measure(u"xx");
    int start = 0;
    for (const int end : LineBreaks::opportunities(units)) {
        int last = end;
        while (last > start && isBlank(units[std::size_t(last - 1)])) --last;
        const std::u16string word = units.substr(std::size_t(start), std::size_t(last - start));
        const std::u16string blanks = units.substr(std::size_t(last), std::size_t(end - last));
        start = end;
        if (word.empty()) {
            if (!stretches.empty()) stretches.back().blanks += blanks;
            continue;
        }
        Stretch whole{word, blanks};
        whole.width = measure(word);
        if (whole.width > widest) {
            // The places between its letters where it may break, and its width up to each.
            std::vector<int> places = Graphemes::ends(word);
            places.pop_back();
            const LineBreaks::Emergency allowed = LineBreaks::emergencyBreaks(word);
            std::erase_if(places,
                          [&](int place) { return !std::ranges::binary_search(allowed.betweenLetters, place); });
            std::vector<double> upTo;
            for (const int place : places) upTo.push_back(measure(std::u16string_view(word).substr(0, place)));
            places.push_back(int(word.size()));
            upTo.push_back(whole.width);
            // The pieces of a line each at most `limit` wide, from the word's start: their ends.
            const auto piecesWithin = [&](double limit) {
                std::vector<std::size_t> ends;
                double from = 0;
                for (std::size_t next = 0; next < places.size();) {
                    std::size_t end = next;
                    const auto wide = [&](std::size_t at) {
                        const bool last = at + 1 == places.size();
                        return upTo[at] - from + (last ? 0 : hyphen) > limit;
                    };
                    while (end + 1 < places.size() && !wide(end + 1)) ++end;
                    ends.push_back(end);
                    from = upTo[end];
                    next = end + 1;
                }
                return ends;
            };
            std::vector<std::size_t> ends = piecesWithin(widest);
            double low = whole.width / double(ends.size()), high = widest;
            for (int step = 0; step < 16 && high - low > 0.5; ++step) {
                const double middle = (low + high) / 2;
                (piecesWithin(middle).size() <= ends.size() ? high : low) = middle;
            }
            ends = piecesWithin(high);
            for (std::size_t piece = 0, from = 0; piece < ends.size(); ++piece) {
                const std::size_t to = std::size_t(places[ends[piece]]);
                const bool last = piece + 1 == ends.size();
                Stretch part{word.substr(from, to - from), last ? blanks : u""};
                part.hyphen = hyphens && !last && latinBefore(part.text);
                part.width = measure(part.text);
                stretches.push_back(std::move(part));
                from = to;
            }
        } else {
            stretches.push_back(std::move(whole));
        }
    }
    for (Stretch& stretch : stretches) {
        if (stretch.width == 0) stretch.width = measure(stretch.text);
        stretch.withBlanks =
            stretch.blanks.empty() ? stretch.width : measure(stretch.text + stretch.blanks + u"xx") - pair;
        stretch.withHyphen = stretch.width + (stretch.hyphen ? hyphen : 0);
    }
    return stretches;
}

/// Where the stretches go on `count` lines so that the widest line is as narrow as it can be, and then the lines as
/// near one width as they can be: the index of the first stretch of each line after the first.
std::vector<std::size_t> evenLines(const std::vector<Stretch>& stretches, std::size_t count, double& widest) {
    const std::size_t n = stretches.size();
    std::vector<double> before(n + 1, 0);  // the width of the stretches before each with their blanks
    for (std::size_t i = 0; i < n; ++i) before[i + 1] = before[i] + stretches[i].withBlanks;
    const auto lineWidth = [&](std::size_t from, std::size_t to) {
        return before[to - 1] - before[from] + stretches[to - 1].withHyphen;
    };
    struct Best {
        double widest = INFINITY, squares = INFINITY;
        std::size_t from = 0;
    };
    // best[k][j]: the first j stretches on k + 1 lines.
    std::vector<std::vector<Best>> best(count, std::vector<Best>(n + 1));
    for (std::size_t j = 1; j <= n; ++j) {
        const double width = lineWidth(0, j);
        best[0][j] = {width, width * width, 0};
    }
    for (std::size_t k = 1; k < count; ++k) {
        for (std::size_t j = k + 1; j <= n; ++j) {
            for (std::size_t i = k; i < j; ++i) {
                const Best& kept = best[k - 1][i];
                const double width = lineWidth(i, j);
                const Best candidate{std::max(kept.widest, width), kept.squares + width * width, i};
                Best& chosen = best[k][j];
                // Of lines as even, the earlier ones the longer.
                if (candidate.widest < chosen.widest - 0.01 ||
                    (candidate.widest < chosen.widest + 0.01 && candidate.squares < chosen.squares + 0.01))
                    chosen = candidate;
            }
        }
    }
    widest = best[count - 1][n].widest;
    std::vector<std::size_t> starts(count - 1);
    for (std::size_t k = count - 1, j = n; k > 0; --k) j = starts[k - 1] = best[k][j].from;
    return starts;
}

/// The stretches on those lines, as text.
std::string onLines(const std::vector<Stretch>& stretches, const std::vector<std::size_t>& starts) {
    std::u16string text;
    for (std::size_t i = 0, line = 0; i < stretches.size(); ++i) {
        const Stretch& stretch = stretches[i];
        text += stretch.text;
        const bool ends = line < starts.size() && starts[line] == i + 1;
        if (ends) {
            if (stretch.hyphen) text += u'-';
            text += u'\n';
            ++line;
        } else if (i + 1 < stretches.size()) {
            text += stretch.blanks;
        }
    }
    return Utf::toUtf8(text);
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
    // On one line, where it holds the name with its letters no smaller than a name's may be.
    placeLine(field, face, slack);
    field->setSmallestLetterScale(readableScale);
    field->setShrinkToFit(true);
    const auto holds = [&] { return !field->overflows() && field->letterScale() >= readableScale; };
    if (holds()) return field->setSmallestLetterScale(smallest);
    // A name of more characters than the face's lines hold, even of the narrowest letters, goes on one line at once.
    const double smallestSize = field->defaultFormat().size * readableScale;
    const double room = fitLineRoom(face.width), line = room - 2 * TextField::gutter;
    const bool wrapping =
        face.height > 0 && smallestSize > 0 &&
        characterCount(name) <= std::floor(face.height / smallestSize) * std::ceil(room / (smallestSize / 4));
    if (wrapping) {
        // The fewest lines that hold it at a name's letters, every word whole where it fits its line alone, the lines
        // of about one length, at the largest letters that they allow.
        Measure measure(field->defaultFormat());
        const std::u16string units = Utf::toUtf16(name);
        const double lineHeight = measure.lineHeight();
        const auto onTheFewestLines = [&](const std::vector<Stretch>& stretches) {
            for (std::size_t count = 2; count <= stretches.size(); ++count) {
                if (double(count) * lineHeight * readableScale > face.height) break;
                double widest = 0;
                const std::vector<std::size_t> starts = evenLines(stretches, count, widest);
                if (widest * readableScale > line) continue;
                field->setText(onLines(stretches, starts));
                field->setHeight(face.height);
                if (!holds()) continue;
                // The field as wide as its lines, and as high, in the middle of the face.
                const double width = std::min(room, field->textWidth() + 2 * TextField::gutter + 1);
                field->setWidth(width);
                if (!holds()) field->setWidth(room);
                field->setX(face.x + (face.width - field->width()) / 2);
                const double height = std::min(face.height, field->textHeight() + slack);
                field->setHeight(height);
                if (!holds()) field->setHeight(face.height);
                field->setY(face.y + (face.height - field->height()) / 2);
                return true;
            }
            return false;
        };
        const std::vector<Stretch> hyphenated = stretchesOf(units, line / readableScale, true, measure);
        if (onTheFewestLines(hyphenated)) return field->setSmallestLetterScale(smallest);
        // Where the hyphens alone keep the pieces of a word from the lines, the word breaks without them, rather than
        // be cut.
        if (std::ranges::any_of(hyphenated, &Stretch::hyphen) &&
            onTheFewestLines(stretchesOf(units, line / readableScale, false, measure)))
            return field->setSmallestLetterScale(smallest);
    }
    // On one line, shrunk no further than a name's letters may be, or cut.
    field->setText(name);
    placeLine(field, face, slack);
    field->setShrinkToFit(true);
    field->setSmallestLetterScale(smallest);
    showName(field, name);
}
