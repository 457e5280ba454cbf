#pragma once

#include <QString>
#include <QStringDecoder>
#include <string_view>

/// The toolkit's strings of our texts, unit for unit. A text may begin with U+FEFF or U+FFFE (a server's name may):
/// neither is read as a byte-order mark, which `QString::fromUtf16` and `fromUtf8` would drop, or take as a sign to
/// swap every unit after it.
namespace QtStrings {

inline QString of(std::u16string_view text) { return QStringView(text.data(), qsizetype(text.size())).toString(); }

/// Bad bytes read as U+FFFD.
inline QString ofUtf8(std::string_view text) {
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), qsizetype(text.size())));
}

}  // namespace QtStrings
