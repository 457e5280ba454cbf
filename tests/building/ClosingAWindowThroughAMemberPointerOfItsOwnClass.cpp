// in view/bag
// does not build: cannot form a pointer-to-member to member 'close' of reference type
// A window's class of a screen's own file that takes the close by which a window closes itself as a member pointer of
// its own and applies it to another window: a window's close is its own.
#include "view/common/frame/BasePanel.h"

namespace {

class Peek final : public BasePanel {
public:
    Peek() : BasePanel(PanelType::NONE) {}
    static void closeAnother(BasePanel& window) { (window.*&Peek::close)(); }

protected:
    void initPanel() override {}
};

}  // namespace
