#pragma once

#include <string>

namespace ItemLink {

/// A link to an item's tooltip in a round's drops or a stage's targets: "event:" and the item's template.
std::string around(int templateId, std::string_view markup);
/// Asks for the tooltip of the tapped link, to show where the finger is.
void tapped(const std::string& link);

}  // namespace ItemLink
