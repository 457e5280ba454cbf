#pragma once

#include <string>

/// The text to show: from the active table; else, while the packaged Chinese table is active, from the Chinese texts of
/// the feature blocks; else from the English table (also before a language is chosen); else from the Chinese.
std::string tr(int id);
std::string tr(const std::string& key);
