#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/Signal.h"

/// From a text key, or from the decimal text of an id, to the text.
using TextTable = std::unordered_map<std::string, std::string>;

/// The active text table. Screens ask through `tr`, which never leaves them without a text.
namespace LocalManager {

inline constexpr std::string_view chinese = "CN", english = "EN";

/// Empty while no table is active; absent when the active table lacks the row.
std::optional<std::string> getString(int id);
std::optional<std::string> getGameWord(const std::string& key);

const std::string& languageType();
/// Records the code, and except on "web" makes its table active. An unknown code leaves the table as it is.
void setLanguageType(const std::string& code);
void setLanguageContent(TextTable table);
/// What the login calls: `setLanguageType`, and on "web" the same table handed in.
void chooseLanguage(const std::string& code);

/// The table of a code as the package holds it; empty for an unknown code.
const TextTable& packagedTable(std::string_view code);
/// Raised when `tr` is asked for a row that no table holds.
Signal<const std::string&>& textMissing();

}  // namespace LocalManager
