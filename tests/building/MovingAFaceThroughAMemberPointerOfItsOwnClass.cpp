// in view/arena
// does not build: 'forward' is a private member of 'BaseFace'
// A face's class of a screen's own file that takes its base's forward as a member pointer of its own and applies it to
// another face: only the frame moves a face.
#include "view/common/frame/BaseFace.h"

namespace {

class Peek final : public BaseFace {
public:
    static void bringIn(BaseFace& face) { (face.*&Peek::forward)(true); }

protected:
    void initFace() override {}
};

}  // namespace
