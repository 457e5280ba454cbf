#pragma once

#include <string>

/// The text to show: from the active table, else the English one (also before a language is chosen), else the Chinese.
std::string tr(int id);
std::string tr(const std::string& key);
