#pragma once

// Each binds the screen keys to the classes of one tree. A key without a row opens nothing.

namespace FaceControler {
void init();
}
namespace PanelControler {
void init();
}
namespace WebFaceControler {
void init();
}
namespace WebPanelControler {
void init();
}
