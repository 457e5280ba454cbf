/*
 * Converts text between UTF-8 and UTF-16 with Qt, and measures, cuts and searches UTF-8 text by
 * converting it to UTF-16 first, so each such call costs a pass over the whole text. The GB2312
 * length goes through iconv one code point at a time.
 */
#include "platform/Utf.h"

#include <iconv.h>

#include <QString>
#include <algorithm>
#include <bit>

#include "platform/QtStrings.h"

namespace Utf {

std::u16string toUtf16(std::string_view text) { return QtStrings::ofUtf8(text).toStdU16String(); }

std::string toUtf8(std::u16string_view text) {
    return QStringView(text.data(), qsizetype(text.size())).toUtf8().toStdString();
}

int length(std::string_view text) { return int(toUtf16(text).size()); }

std::string substr(std::string_view text, int start, int count) {
    const std::u16string units = toUtf16(text);
    // The start is clamped because the library's substr throws when it lies past the end; a count
    // that is too long it cuts by itself. With "abc", a start of 5 becomes 3 and gives an empty
    // text.
    return toUtf8(units.substr(std::clamp(start, 0, int(units.size())), count < 0 ? units.npos : std::size_t(count)));
}

int indexOf(std::string_view text, std::string_view piece, int from) {
    // A start past the end finds nothing and gives -1.
    const auto found = toUtf16(text).find(toUtf16(piece), std::size_t(std::max(0, from)));
    return found == std::u16string::npos ? -1 : int(found);
}

int gb2312Length(std::string_view text) {
    // Of the machine's order, named: "UTF-32" alone would take a U+FEFF of the text for the order of its bytes.
    static const iconv_t converter =
        iconv_open("GB2312", std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE");
    const auto bytesOf = [](char32_t character) {
        if (character < 0x80) return 1;
        // Without a converter, every character beyond ASCII counts as two.
        if (converter == iconv_t(-1)) return 2;
        char encoded[4];
        char *input = reinterpret_cast<char*>(&character), *output = encoded;
        std::size_t inputLeft = sizeof character, outputLeft = sizeof encoded;
        // A character that the set lacks makes iconv fail and counts as one; otherwise the bytes
        // written are counted, so "a中" gives 1 + 2 = 3.
        return iconv(converter, &input, &inputLeft, &output, &outputLeft) == std::size_t(-1) ? 1
                                                                                             : int(output - encoded);
    };
    int bytes = 0;
    for (char32_t character : QtStrings::ofUtf8(text).toStdU32String()) bytes += bytesOf(character);
    return bytes;
}

std::string lowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return result;
}

}  // namespace Utf
