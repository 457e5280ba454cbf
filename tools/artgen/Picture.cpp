/*
 * Turns folders of JSON recipes into image files. Reading expands each recipe into one Picture per
 * key and member, then adds phone and web variants; encoding a Picture paints it as one frame or
 * as a row of animation frames whose boxes come from a resource table. Both ways end in
 * paintRecipe, which looks up the style's painter and calls itself for nested layers. Errors
 * travel as std::runtime_error, and Picture::paint adds the recipe file and key to those raised
 * while painting.
 */
#include "artgen/Picture.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include "artgen/Brush.h"
#include "resource/tables/SheetTables.h"

namespace {

[[noreturn]] void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

const SheetTable& tableOf(const QString& kind) {
    // Holds functions, not tables, so a table is asked for only when its kind is used.
    static const std::map<QString, const SheetTable& (*)()> tables = {
        {"common", CommonEffectConfig::effectDataDictionary}, {"walker", PassangerConfigData::data},
        {"skillPhone", ShoujiEffectConfig::dictionary},       {"skillTablet", WebShoujiEffectConfig::dictionary},
        {"buffPhone", ShoujiEffectConfig::dictionary},        {"buffTablet", WebShoujiEffectConfig::dictionary},
        {"soldierPhone", RoleDataConfig::posotionDictionary}, {"soldierTablet", WebRoleDataConfig::posotionDictionary}};
    if (!tables.contains(kind)) fail("no such kind of sheet: " + kind);
    return tables.at(kind)();
}

/// The names that "{n}" stands for: "1-5,9,Default", or "all" of a sheet's table.
QStringList membersOf(const QJsonObject& recipe) {
    QStringList members;
    if (recipe["n"] == "all") {
        for (const auto& [name, layout] : tableOf(recipe["sheet"].toString())) members << QString::fromStdString(name);
        return members;
    }
    // A missing "n" reads as empty text, which still splits into one empty item, so a plain recipe
    // gives one picture. "1-3,9" gives 1, 2, 3 and 9; a range that runs backwards gives nothing.
    for (const QString& item : recipe["n"].toString().split(',')) {
        if (!item.contains('-')) members << item.trimmed();
        for (int n = item.section('-', 0, 0).toInt(); item.contains('-') && n <= item.section('-', 1).toInt(); ++n)
            members << QString::number(n);
    }
    return members;
}

void paintRecipe(const Brush& brush) {
    static const Styles styles = [] {
        Styles all = controlStyles();
        // merge leaves out a name that is already there, so the earlier table wins.
        for (Styles more : {sceneryStyles(), townStyles(), peopleStyles()}) all.merge(more);
        return all;
    }();
    static const Styles effects = effectStyles();
    const QString style = brush.text("style", "icon");
    if (!styles.contains(style) && !effects.contains(style)) fail("no such style: " + style);

    QPainter& painter = brush.painter;
    painter.save();
    // Multiplied, not replaced: a layer at 0.5 inside a parent at 0.5 shows at 0.25.
    painter.setOpacity(painter.opacity() * brush.real("opacity", 1));
    // The centre moves to the origin so that turning and flipping happen about it. Layers are
    // painted before the restore below and so turn with their parent.
    painter.translate(brush.box.center());
    painter.rotate(brush.real("rotate", 0));
    painter.scale(brush.recipe["flip"].toBool() ? -1 : 1, 1);
    painter.translate(-brush.box.center());
    // An effect paints without "glyph" and "text", but its layers still follow.
    if (effects.contains(style)) {
        effects.at(style)(brush);
    } else {
        styles.at(style)(brush);
        const QRectF face = inset(brush.box, brush.shortSide() * brush.real("margin", style == "icon" ? 0.02 : 0.17));
        if (brush.recipe.contains("glyph")) glyph(painter, face, brush.text("glyph"));
        if (brush.recipe.contains("text"))
            lettering(painter, face, brush.text("text"), style == "icon" ? brush.color("gold") : Qt::white);
    }
    for (const QJsonValue& layer : brush.recipe["layers"].toArray()) {
        // Four shares of the parent's box: [0.5, 0, 0.5, 1] is its right half.
        const QJsonValue box = layer["box"];
        const QRectF area = box.isArray()
                                ? brush.part(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble())
                                : brush.box;
        paintRecipe({painter, area, layer.toObject(), brush.index, brush.number, brush.phase});
    }
    painter.restore();
}

QImage canvas(QSize size) {
    // Also catches a missing "size", which reads as 0 by 0.
    if (size.isEmpty()) fail("it needs a size");
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared to transparent first.
    image.fill(0);
    return image;
}

QImage paintFrame(const Picture& picture, const QRectF& box, double phase) {
    QImage image = canvas(box.size().toSize());
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Brings the box's corner, often negative in a sheet, to pixel 0, 0.
    painter.translate(-box.topLeft());
    paintRecipe({painter, box, picture.recipe, picture.index, picture.number, phase});
    return image;
}

QImage paintSheet(const Picture& picture, QSize& cell) {
    const QString kind = picture.recipe["sheet"].toString();
    const QString name = (kind.startsWith("buff") ? "Buff" : "") + QFileInfo(picture.key).baseName();
    const auto entry = tableOf(kind).find(name.toStdString());
    if (entry == tableOf(kind).end()) fail("the sheet's table has no row " + name);
    const SheetLayout& layout = entry->second;

    constexpr double emptyFrameX = -256;
    std::vector<QImage> frames;
    for (Point offset : layout.offsets) {
        const QRectF box(QPointF(offset.x, offset.y), QPointF(layout.farCorner.x, layout.farCorner.y));
        // Counted before the frame is added: four frames get 0, 0.25, 0.5 and 0.75. Phase 1 is
        // never reached, so a loop does not show its first frame twice.
        const double phase = double(frames.size()) / double(layout.offsets.size());
        // An empty frame still takes a place in the row, or the later ones would shift.
        frames.push_back(offset.x == emptyFrameX ? canvas({1, 1}) : paintFrame(picture, box, phase));
        // The client crops a frame to its visible pixels. This one, barely visible, holds the corner in its place.
        if (kind != "walker") frames.back().setPixel(0, 0, qRgba(8, 8, 8, 17));
        // The cell only grows, so the caller's QSize should start out default, which is invalid.
        cell = cell.expandedTo(frames.back().size());
    }
    QImage sheet = canvas({cell.width() * int(frames.size()), cell.height()});
    QPainter painter(&sheet);
    for (int i = 0; i < int(frames.size()); ++i) painter.drawImage(i * cell.width(), 0, frames[std::size_t(i)]);
    return sheet;
}

}  // namespace

std::vector<Picture> Picture::readAll(const QString& folder) {
    std::vector<Picture> pictures;
    std::map<QString, QString> featureOfPath;
    for (const QFileInfo& info : QDir(folder).entryInfoList({"*.json"})) {
        QFile file(info.filePath());
        QJsonParseError error;
        // A file that cannot be opened is parsed as empty text, so it ends in the same error as
        // bad JSON.
        const QJsonObject recipes =
            QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : "", &error).object();
        if (error.error) fail(QString("%1: %2 at byte %3").arg(info.fileName(), error.errorString()).arg(error.offset));
        for (const QString& keys : recipes.keys()) {
            const QJsonObject recipe = recipes[keys].toObject();
            for (const QString& key : keys.split(',')) {
                int index = 0;
                for (const QString& member : membersOf(recipe)) {
                    // The index restarts at 0 for each key. The number is what stands before the
                    // first underscore: "12_3" gives 12, "Default" gives 0.
                    pictures.push_back({info.baseName(), key.trimmed().replace("{n}", member), recipe, index++,
                                        member.section('_', 0, 0).toInt()});
                    const auto [first, isNew] = featureOfPath.emplace(pictures.back().path(), info.fileName());
                    if (!isNew)
                        fail(QString("%1 is in both %2 and %3")
                                 .arg(pictures.back().key, first->second, info.fileName()));
                }
            }
        }
    }
    // A recipe's "phone" or "web" gives what differs in that tree's own picture.
    for (const auto& [tree, platform] : {std::pair("phone", "iphone"), {"web", "web"}}) {
        // Loops over a copy, because push_back may move the vector's elements.
        for (Picture variant : std::vector(pictures)) {
            const QJsonObject changes = variant.recipe[tree].toObject();
            if (changes.isEmpty() || variant.recipe.contains("platform")) continue;
            // A changed field replaces the whole old value, nested objects and arrays included.
            for (const QString& field : changes.keys()) variant.recipe[field] = changes[field];
            variant.recipe["platform"] = platform;
            pictures.push_back(variant);
        }
    }
    return pictures;
}

QString Picture::path() const {
    // A key with a dot is already a full file name.
    if (key.contains('.')) return "resources/" + key;
    return (recipe["movie"].toBool() ? "movie/ZZZZ" : "package/pictures/ZZZZ") + recipe["platform"].toString() + key +
           ".png";
}

QImage Picture::paint(QSize* frameSize) const try {
    if (!recipe.contains("sheet"))
        return paintFrame(*this, {0, 0, recipe["size"][0].toDouble(), recipe["size"][1].toDouble()}, 0);
    QSize cell;
    // Both choices are lvalues, so paintSheet writes straight into the caller's size.
    return paintSheet(*this, frameSize ? *frameSize : cell);
} catch (const std::runtime_error& problem) {
    fail(QString("%1.json: %2: %3").arg(feature, key, problem.what()));
}

QByteArray Picture::fileBytes() const {
    QSize cell;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    constexpr int jpegQuality = 88, pngQuality = 60;  // for PNG, a quick compression
    const bool jpeg = key.endsWith(".jpg");
    paint(&cell).save(&buffer, jpeg ? "jpeg" : "png", jpeg ? jpegQuality : pngQuality);
    // Only a sheet makes the cell valid. Its frame size follows the image as two big-endian 32-bit
    // numbers.
    if (cell.isValid()) QDataStream(&buffer) << qint32(cell.width()) << qint32(cell.height());
    return buffer.data();
}
