// in view/common
// does not build: cannot form a pointer-to-member to member 'showItself' of reference type
// A prompt's class that takes the call by which a prompt shows itself as a member pointer of its own and applies it to
// another window: only the window itself shows itself.
#include "view/common/frame/BasePanel.h"

namespace {

class Peek final : public BasePanel {
public:
    Peek() : BasePanel(PanelType::NONE) {}
    static void showAnother(BasePanel& window) { (window.*&Peek::showItself)(); }

protected:
    void initPanel() override {}
};

}  // namespace
