#pragma once

namespace ChannelMatching {

/// Finds the channel that shipped this install, by the device kit's channel code or else by the configured
/// `GameConfig::gameplatform`, and writes its settings into `GameConfig`.
void appStart();

}  // namespace ChannelMatching
