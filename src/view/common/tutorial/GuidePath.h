#pragma once

#include <string_view>

#include "platform/Ref.h"

/// Finds what a guide from the server names. Only the anchors and the members listed in `app/Anchors.cpp` can be
/// reached. Whatever is wrong with a name, the answer is empty: these never throw.
namespace GuidePath {

/// "NewFunctionBtnPanel.ins.sureBtn", "some.package::BagInfo.ins.list[2]"
Ref<Object> resolve(std::string_view path);
/// The newest instance of an anchor class.
Ref<Object> resolveCheckName(std::string_view name);
/// Whether the anchor says, by its member `dataGot`, that its data has arrived.
bool hasData(std::string_view checkName);

}  // namespace GuidePath
