#pragma once

#include "resource/PathProxy.h"

namespace GetCompanyLogoPath {

/// A company's logo grows at the levels 4 and 7.
inline std::string getPath(int level) { return PathProxy::getCompanyIconPath(level < 4 ? 1 : level < 7 ? 2 : 3); }

}  // namespace GetCompanyLogoPath
