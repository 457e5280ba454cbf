// in view/bag
// does not build: 'show' is a private member of 'BasePanel'
// A window's class of a screen's own file that takes its base's show as a member pointer of its own and applies it to
// another window: the show is the frame's alone.
#include "view/common/frame/BasePanel.h"

namespace {

class Peek final : public BasePanel {
public:
    Peek() : BasePanel(PanelType::NONE) {}
    static void showAnother(BasePanel& window) { (window.*&Peek::show)(); }

protected:
    void initPanel() override {}
};

}  // namespace
