#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

/// An element of a parsed XML document.
struct XmlElement {
    /// The root; none for a document that is malformed, nested absurdly deep or that declares a document type.
    static std::optional<XmlElement> parse(std::string_view document);

    /// Empty when it is absent.
    std::string attribute(const std::string& attributeName) const;
    /// The first child of that name, or an element without a name or content.
    const XmlElement& child(std::string_view childName) const;
    std::vector<const XmlElement*> childrenNamed(std::string_view childName) const;

    std::string name;
    std::string text;  // its own, without blanks at the ends
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;
};
