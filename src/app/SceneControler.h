#pragma once

namespace SceneControler {

/// Registers the four scenes of the running tree, and builds none.
void init();

}  // namespace SceneControler
