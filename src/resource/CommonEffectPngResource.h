#pragma once

#include <string>

#include "platform/ByteArray.h"
#include "platform/Callback.h"
#include "resource/FrameList.h"

/// The store of the named effects that screens play. It fetches one sheet at a time and keeps every list for good.
namespace CommonEffectPngResource {

/// Calls `callback` once the list is stored: inside this call when it already is. When the sheet cannot be had, only
/// `onFailed` is called, and a later request tries again.
void loadEffectResource(const std::string& name, Callback<> callback = {}, Callback<> onFailed = {});
/// Empty while it is not stored; never starts a download.
Ref<FrameList> getEffect(const std::string& name);
/// Cuts and stores a sheet that the caller fetched itself.
void parsePngData(const ByteArray& bytes, const std::string& name);

}  // namespace CommonEffectPngResource
