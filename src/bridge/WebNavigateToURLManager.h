#pragma once

#include <string>

/// Opens pages in the device's browser. Only http and https addresses open; an empty one does nothing.
namespace WebNavigateToURLManager {

void linkTo(const std::string& url);
/// The hosting site.
void linkToGamePlatform();
/// The page of the play-time limits for minors.
void linkToFangchenmiTarget();

}  // namespace WebNavigateToURLManager
