#pragma once

#include <string>

struct SecretaryData;

/// The mark-up that several secretary screens show.
namespace SecretaryTexts {

/// "Ivy(Lv12)", as plain text.
std::string nameAndLevel(const SecretaryData& secretary, const char* open = "(", const char* close = ")");
// Green when the player has enough, red when not.
std::string honorNeeded(const SecretaryData& candidate);
std::string goldNeeded(const SecretaryData& candidate);

}  // namespace SecretaryTexts
