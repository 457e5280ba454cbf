#pragma once

namespace CommerceModelLocator {

/// Whether the player belongs to a chamber. Only the property `COMMERCE_STATE` changes it; a new login does not.
inline bool hasInCommerce = true;

inline void clear() {}

}  // namespace CommerceModelLocator
