#include "platform/text/LineBreaks.h"

#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cctype>

#include "platform/QtStrings.h"
#include "platform/Utf.h"

namespace {

QString toQt(std::u16string_view text) { return QtStrings::of(text); }

/// The boundaries of that type after the text's start, in order.
std::vector<int> boundaries(QTextBoundaryFinder::BoundaryType type, const QString& text) {
    QTextBoundaryFinder finder(type, text);
    std::vector<int> found;
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) found.push_back(int(at));
    return found;
}

/// For each place of a stretch, whether a line may end there by the characters on its two sides alone: whether the
/// rules let a line begin with the one after it and end with the one before it. The rules are asked about each
/// character between two Chinese ones, beside which any character may break unless its own class forbids it. They keep
/// every quotation mark to both its sides, since one mark may open or close; a Chinese text's opening mark may begin a
/// line all the same, and its closing mark end one.
std::vector<bool> freeEnds(const QString& stretch) {
    constexpr char16_t chinese = u'\u4E2D';
    QString asked;
    asked.reserve(2 * stretch.size() + 1);
    std::vector<qsizetype> at(std::size_t(stretch.size()) + 1, -1);  // of each character of the stretch, in `asked`
    for (qsizetype i = 0; i < stretch.size(); ++i) {
        if (stretch[i].isLowSurrogate() && i > 0 && stretch[i - 1].isHighSurrogate()) {
            asked += stretch[i];
            continue;
        }
        asked += chinese;
        at[std::size_t(i)] = asked.size();
        asked += stretch[i];
    }
    asked += chinese;
    std::vector<bool> breaks(std::size_t(asked.size()) + 1, false);
    for (const int place : boundaries(QTextBoundaryFinder::Line, asked)) breaks[std::size_t(place)] = true;

    std::vector<bool> free(std::size_t(stretch.size()) + 1, false);
    bool previousEnds = false;  // a line may end with the character before the place
    for (qsizetype i = 0; i < stretch.size(); ++i) {
        if (at[std::size_t(i)] < 0) continue;
        const char32_t character = stretch[i].isHighSurrogate() && i + 1 < stretch.size()
                                       ? QChar::surrogateToUcs4(stretch[i], stretch[i + 1])
                                       : stretch[i].unicode();
        const QChar::Category category = QChar::category(character);
        const bool begins = breaks[std::size_t(at[std::size_t(i)])] || category == QChar::Punctuation_InitialQuote;
        free[std::size_t(i)] = i > 0 && previousEnds && begins;
        const qsizetype end = at[std::size_t(i)] + (character > 0xFFFF ? 2 : 1);
        previousEnds = breaks[std::size_t(end)] || category == QChar::Punctuation_FinalQuote;
    }
    return free;
}

}  // namespace

namespace LineBreaks {

std::vector<int> opportunities(std::u16string_view text) { return boundaries(QTextBoundaryFinder::Line, toQt(text)); }

int lastBefore(std::u16string_view text, int position) {
    position = std::clamp(position, 0, int(text.size()));
    // Whether a line may end at a place hangs on the characters before it and on the one after it.
    const std::vector<int> all = opportunities(text.substr(0, std::size_t(position) + 2));
    const auto after = std::ranges::upper_bound(all, position);
    return after == all.begin() ? 0 : after[-1];
}

std::vector<std::string> unbreakable(std::string_view text) {
    const std::u16string units = Utf::toUtf16(text);
    std::vector<std::string> words;
    int start = 0;
    for (const int end : opportunities(units)) {
        int last = end;
        while (last > start && QChar::isSpace(units[std::size_t(last - 1)])) --last;
        if (last > start)
            words.push_back(
                Utf::toUtf8(std::u16string_view(units).substr(std::size_t(start), std::size_t(last - start))));
        start = end;
    }
    return words;
}

Emergency emergencyBreaks(std::u16string_view stretch) {
    Emergency breaks;
    // A run of Latin letters and digits is one word, which may break between any two of them: the rules need not be
    // asked about the long words of a server's wild text, one by one.
    if (std::ranges::all_of(stretch, [](char16_t unit) { return unit < 0x80 && std::isalnum(unit); })) {
        for (int place = 1; place < int(stretch.size()); ++place) breaks.betweenLetters.push_back(place);
        return breaks;
    }
    const QString text = toQt(stretch);
    const std::vector<bool> free = freeEnds(text);
    for (const int place : boundaries(QTextBoundaryFinder::Word, text)) {
        if (place < text.size() && free[std::size_t(place)]) breaks.betweenWords.push_back(place);
    }
    for (const int place : boundaries(QTextBoundaryFinder::Grapheme, text)) {
        if (place < text.size()) (free[std::size_t(place)] ? breaks.betweenLetters : breaks.refused).push_back(place);
    }
    return breaks;
}

}  // namespace LineBreaks
