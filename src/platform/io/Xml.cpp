/*
 * Reads a document into a tree of elements held by value. `parse` hands the root to `readElement`,
 * which calls itself for each child and consumes tokens up to its own end tag. An error at any
 * depth makes `atEnd` true, which ends the loops on all levels and leaves `parse` without a
 * result.
 */
#include "platform/io/Xml.h"

#include <QXmlStreamReader>

namespace {

constexpr int deepestNesting = 64;

XmlElement readElement(QXmlStreamReader& reader, int depth) {
    XmlElement element{reader.qualifiedName().toString().toStdString()};
    for (const auto& attribute : reader.attributes()) {
        element.attributes[attribute.qualifiedName().toString().toStdString()] =
            attribute.value().toString().toStdString();
    }
    // Bounds the recursion. The root has depth 0, so 65 levels pass and the next one raises the
    // error.
    if (depth > deepestNesting) reader.raiseError();
    QString text;
    // A child's call has already consumed the child's end tag, so an end tag met here is this
    // element's own.
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement()) {
            element.children.push_back(readElement(reader, depth + 1));
        } else if (reader.isCharacters()) {
            // Pieces around children are joined: `<a>x<b/>y</a>` has the text `xy`.
            text += reader.text();
        }
    }
    element.text = text.trimmed().toStdString();
    return element;
}

}  // namespace

std::optional<XmlElement> XmlElement::parse(std::string_view document) {
    // Trimmed because an XML declaration is allowed only at the very start.
    QXmlStreamReader reader(QByteArray(document.data(), qsizetype(document.size())).trimmed());
    std::optional<XmlElement> root;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::DTD) return {};
        if (reader.isStartElement()) root = readElement(reader, 0);
    }
    return reader.hasError() ? std::nullopt : root;
}

std::string XmlElement::attribute(const std::string& attributeName) const {
    const auto found = attributes.find(attributeName);
    return found == attributes.end() ? "" : found->second;
}

const XmlElement& XmlElement::child(std::string_view childName) const {
    // Static, so that the returned reference stays good and lookups can be chained through absent
    // children.
    static const XmlElement absent;
    const auto found = childrenNamed(childName);
    return found.empty() ? absent : *found.front();
}

// The pointers lead into `children` and last only while that vector is unchanged.
std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& one : children) {
        if (one.name == childName) found.push_back(&one);
    }
    return found;
}
