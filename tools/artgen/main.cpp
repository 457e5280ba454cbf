/*
 * Turns recipes into picture files, or into one contact sheet for looking them over. For a build,
 * the fingerprint of each picture is compared with the index of the last run, and several threads
 * paint those that differ or whose file is gone. The movie bundles are then packed from the
 * finished files, and the index is written last, so a failed run leaves the old index and its
 * changes are found again. Failures travel as exceptions to `main`, which prints them and returns
 * 1.
 */
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QPainter>
#include <QSaveFile>
#include <QThread>
#include <atomic>
#include <future>

#include "artgen/Picture.h"

namespace {

constexpr const char* usage = R"(usage: artgen RECIPES BUILD                   paint what has changed
       artgen RECIPES --sheet FEATURE OUT.png  paint a contact sheet of one recipe file
)";

// A file that cannot be opened reads as empty. A first build thus finds an empty index and paints
// everything.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    // `QSaveFile` writes beside the target and replaces it on `commit`, so a reader never meets
    // half a file, even when two builds fill the same cache entry.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray hashOf(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex(); }

/// Changes with the recipe and with this program.
QString fingerprint(const Picture& picture) {
    // Computed once, as the program does not change while it runs. It needs the application
    // object, which `main` creates first.
    static const QByteArray program = hashOf(readFile(QCoreApplication::applicationFilePath()));
    return hashOf(program + picture.key.toUtf8() + QJsonDocument(picture.recipe).toJson());
}

/// Builds that name the same folder in BREVO_ART_CACHE share what they have painted.
QByteArray paintOrFetch(const Picture& picture) {
    const QString cache = qEnvironmentVariable("BREVO_ART_CACHE"), cached = cache + "/" + fingerprint(picture);
    if (cache.isEmpty()) return picture.fileBytes();
    // A missing entry is painted into the cache and then read back like a found one.
    if (!QFile::exists(cached)) writeFile(cached, picture.fileBytes());
    return readFile(cached);
}

void writeMovies(const QDir& build) {
    // Sorted by name, which is the default, so the same files give the same bundle.
    const QFileInfoList pictures = QDir(build.filePath("movie")).entryInfoList(QDir::Files);
    QByteArray bundle;
    QDataStream out(&bundle, QIODevice::WriteOnly);
    out.writeRawData("BRVO", 4);
    out << quint16(pictures.size());
    for (const QFileInfo& picture : pictures) {
        const QByteArray name = picture.baseName().toUtf8();
        out << quint16(name.size());
        out.writeRawData(name.constData(), int(name.size()));
        // `QDataStream` puts a 32-bit length before a `QByteArray`. The name is written raw, hence
        // its own 16-bit length above.
        out << readFile(picture.filePath());
    }
    for (const char* movie : {"resources/ui/UI.bundle", "resources/ui/IPADUI.bundle"})
        writeFile(build.filePath(movie), bundle);
}

void paintChanged(const std::vector<Picture>& pictures, const QDir& build) {
    const QJsonObject before = QJsonDocument::fromJson(readFile(build.filePath("art.index"))).object();
    QJsonObject now;
    std::vector<const Picture*> changed;
    for (const Picture& picture : pictures) {
        now[picture.path()] = fingerprint(picture);
        if (before[picture.path()] != fingerprint(picture) || !build.exists(picture.path()))
            changed.push_back(&picture);
    }
    // Removes only what an earlier index lists. This must precede `writeMovies`, which packs
    // whatever lies in its folder.
    for (const QString& path : before.keys()) {
        if (!now.contains(path)) QFile::remove(build.filePath(path));
    }

    std::atomic<std::size_t> next = 0;
    const auto work = [&, folder = build.path()] {
        // The shared counter gives each index to a single worker, so a slow picture does not hold
        // up the others.
        for (std::size_t i = next++; i < changed.size(); i = next++)
            writeFile(folder + "/" + changed[i]->path(), paintOrFetch(*changed[i]));
    };
    std::vector<std::future<void>> workers;
    for (int i = 0; i < QThread::idealThreadCount(); ++i) workers.push_back(std::async(std::launch::async, work));
    // Waits for the worker and rethrows what it threw, which skips the bundles and the index.
    for (auto& worker : workers) worker.get();
    writeMovies(build);
    writeFile(build.filePath("art.index"), QJsonDocument(now).toJson());
}

void paintContactSheet(const std::vector<Picture>& pictures, const QString& feature, const QString& path) {
    constexpr int width = 1600, mostHeight = 6000, gap = 10, captionHeight = 16, membersShown = 6;
    constexpr QSize largest(520, 200);
    QImage sheet(width, mostHeight, QImage::Format_RGB32);
    sheet.fill(0x8C9AA5);
    QPainter painter(&sheet);
    QPoint place(gap, gap);
    int bottom = gap;
    for (const Picture& picture : pictures) {
        if (picture.feature != feature || picture.index >= membersShown) continue;
        QImage image = picture.paint();
        // Shrinks what is larger than `largest` and leaves smaller pictures at their size.
        if (image.size().boundedTo(largest) != image.size())
            image = image.scaled(largest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const int room = std::max(image.width(), painter.fontMetrics().horizontalAdvance(picture.key));
        // A new row starts below the tallest picture so far.
        if (place.x() + room > width) place = {gap, bottom};
        painter.drawText(place + QPoint(0, captionHeight - 4), picture.key);
        painter.drawImage(place + QPoint(0, captionHeight), image);
        bottom = std::max(bottom, place.y() + captionHeight + image.height() + gap);
        place.rx() += room + gap;
    }
    painter.end();
    // Cuts the sheet to the height used; what lies below `mostHeight` is lost.
    if (!sheet.copy(0, 0, width, std::min(bottom, mostHeight)).save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

int main(int argc, char** argv) try {
    // Must be set before the application is created, which then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3) {
        paintChanged(Picture::readAll(arguments[1]), arguments[2]);
    } else if (arguments.size() == 5 && arguments[2] == "--sheet") {
        paintContactSheet(Picture::readAll(arguments[1]), arguments[3], arguments[4]);
    } else {
        std::fputs(usage, stderr);
        return 2;
    }
} catch (const std::exception& problem) {
    std::fprintf(stderr, "artgen: %s\n", problem.what());
    return 1;
}
