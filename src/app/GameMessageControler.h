#pragma once

namespace GameMessageControler {

/// Makes the connection front and binds each message family to its handler. A second call replaces the bindings.
void init();

}  // namespace GameMessageControler
