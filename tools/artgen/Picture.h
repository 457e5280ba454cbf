#pragma once

#include <QImage>
#include <QJsonObject>
#include <vector>

/// One picture to paint: a recipe, or one member of a recipe's family.
struct Picture {
    /// Reads every recipe file of a folder. Throws `std::runtime_error` for a bad one, or for a key given twice.
    static std::vector<Picture> readAll(const QString& folder);

    /// Where its file goes, below the build folder.
    QString path() const;
    /// A sheet's frames lie side by side, and `frameSize` is then set.
    QImage paint(QSize* frameSize = nullptr) const;
    QByteArray fileBytes() const;

    QString feature, key;
    QJsonObject recipe;
    int index = 0, number = 0;
};
