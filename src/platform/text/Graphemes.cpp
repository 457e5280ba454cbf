/*
 * Collects the boundaries that QTextBoundaryFinder reports for grapheme clusters.
 */
#include "platform/text/Graphemes.h"

#include <QTextBoundaryFinder>

#include "platform/QtStrings.h"

namespace Graphemes {

std::vector<int> ends(std::u16string_view text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, QtStrings::of(text));
    std::vector<int> found;
    found.reserve(text.size());
    // Past the last boundary the finder gives -1. An `e`, a combining accent and an `x` yield 2
    // and 3.
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) found.push_back(int(at));
    return found;
}

}  // namespace Graphemes
