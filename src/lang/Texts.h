#pragma once

#include <string>

/// The text to show: from the active table; else, while the packaged Chinese table is active, from the Chinese texts of
/// the feature blocks; else from the English table, then the Chinese. Before a language is chosen, the language that
/// the login chose last on this device comes first.
std::string tr(int id);
std::string tr(const std::string& key);
