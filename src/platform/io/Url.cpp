/*
 * Small stateless helpers that pass strings through QUrl and QByteArray.
 */
#include "platform/io/Url.h"

#include <QUrl>

namespace Url {

bool isWeb(const std::string& address) {
    const QUrl url(QString::fromStdString(address));
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

std::string scheme(const std::string& address) { return QUrl(QString::fromStdString(address)).scheme().toStdString(); }
std::string encode(const std::string& text, const char* kept) {
    return QByteArray::fromStdString(text).toPercentEncoding(kept).toStdString();
}
std::string decode(const std::string& text) {
    // Only percent sequences change: `a%20b+c` gives `a b+c`, with its plus sign kept.
    return QByteArray::fromPercentEncoding(QByteArray::fromStdString(text)).toStdString();
}

}  // namespace Url
