#include "platform/text/Graphemes.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace Graphemes {

std::vector<int> ends(std::u16string_view text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, QString::fromUtf16(text.data(), qsizetype(text.size())));
    std::vector<int> found;
    found.reserve(text.size());
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) found.push_back(int(at));
    return found;
}

}  // namespace Graphemes
