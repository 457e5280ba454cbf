#pragma once

/// The switch of the native extensions.
namespace AneManager {

/// When off, the device data have their fallbacks, nothing is logged and no reminder is scheduled.
inline bool useAne = true;

}  // namespace AneManager
