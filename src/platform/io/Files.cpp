/*
 * Reads, writes and removes files under a root folder by relative path. Every operation goes
 * through `locate`, which answers an empty string for a refused path or an unset root; an empty
 * name is no file or folder, so the operation then finds nothing and fails.
 */
#include "platform/io/Files.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

#include "platform/Platform.h"

namespace {

QString qt(const std::string& path) { return QString::fromStdString(path); }

}  // namespace

bool Folder::staysInside(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // A char may be signed: without the cast the bytes of a letter beyond ASCII would be negative
    // and count as control characters.
    if (std::ranges::any_of(path, [](char c) { return c == '\\' || c == ':' || u8(c) < ' '; })) return false;
    // The added slashes catch the step at either end: "a/.." becomes "/a/../" and is refused,
    // while "a..b" passes.
    return ("/" + std::string(path) + "/").find("/../") == std::string::npos;
}

std::string Folder::locate(std::string_view path) const {
    return !root_.empty() && staysInside(path) ? root_ + "/" + std::string(path) : "";
}

bool Folder::exists(std::string_view path) const { return QFileInfo(qt(locate(path))).isFile(); }
bool Folder::hasFolder(std::string_view path) const { return QFileInfo(qt(locate(path))).isDir(); }
bool Folder::remove(std::string_view path) const { return exists(path) && QFile::remove(qt(locate(path))); }

std::optional<ByteArray> Folder::read(std::string_view path) const {
    QFile file(qt(locate(path)));
    if (!exists(path) || !file.open(QIODevice::ReadOnly)) return {};
    if (file.isSequential()) {
        const QByteArray bytes = file.readAll();
        if (file.error() != QFile::NoError) return {};
        return ByteArray(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }
    // Read straight into the buffer that is handed on: a picture of a megabyte is copied once, not three times.
    std::vector<u8> bytes(std::size_t(std::max<qint64>(file.size(), 0)));
    const qint64 read = file.read(reinterpret_cast<char*>(bytes.data()), qint64(bytes.size()));
    // A short read, as when the file shrinks meanwhile, is a failure; an empty file is a good
    // answer of no bytes.
    if (read != qint64(bytes.size()) || file.error() != QFile::NoError) return {};
    return ByteArray::adopt(std::move(bytes));
}

bool Folder::write(std::string_view path, std::span<const u8> bytes) const {
    const QString place = qt(locate(path));
    if (place.isEmpty() || !QDir().mkpath(QFileInfo(place).path())) return false;
    QSaveFile file(place);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    // A failed write is remembered by QSaveFile: `commit` then answers false and the former file
    // stays.
    return file.commit();
}

Folder& Files::package() {
    static Folder folder(Platform::programFolder() + "/package");
    return folder;
}

Folder& Files::storage() {
    static Folder folder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
                         "/brevo");
    return folder;
}
