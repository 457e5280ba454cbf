#pragma once

#include <string>

class Node;

namespace ItemLink {

/// A link to an item's tooltip in a round's drops or a stage's targets: "event:" and the item's template.
std::string around(int templateId, std::string_view markup);
/// Asks for the tooltip of the tapped link, to open where the finger is while the text that asked is on the stage.
void tapped(const Node* asker, const std::string& link);

}  // namespace ItemLink
