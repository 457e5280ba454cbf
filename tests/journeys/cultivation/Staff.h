#pragma once

#include <fmt/format.h>

#include "model/ModelWriter.h"
#include "model/SecretaryModelLocator.h"
#include "support/game/Player.h"

inline Ref<SecretaryData> secretaryAt(int position) {
    return SecretaryModelLocator::edit(ModelWriter())->getSecretaryData(position);
}

/// Her id as it goes over the wire.
inline std::string wireId(int position) {
    return fmt::format("{:016x}", std::stoull(secretaryAt(position)->id.toString()));
}

/// Gives the client secretaries whom the stand-in does not know: "Ann1" with id 1 and level 1, and so on.
inline void setStaff(int count) {
    std::vector<Ref<SecretaryData>> staff;
    for (int number = 1; number <= count; ++number) {
        const auto one = staff.emplace_back(make<SecretaryData>());
        one->id = Long(number);
        one->name = "Ann" + std::to_string(number);
        one->level = number;
        one->secretaryPhotoId = 101;
        one->nature = one->isHired = 1;
        one->negotiation = 100;
        one->negotiationAdded = 20;
    }
    SecretaryModelLocator::edit(ModelWriter())->setSecretaryList(staff);
}
