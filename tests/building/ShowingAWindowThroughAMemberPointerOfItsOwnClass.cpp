// in view/bag
// does not build: calling a private constructor of class 'Staging'
// A window's class of a screen's own file that takes its base's show as a member pointer of its own and applies it to
// another window: the call asks for what only the frame makes.
#include "view/common/frame/BasePanel.h"

namespace {

class Peek final : public BasePanel {
public:
    Peek() : BasePanel(PanelType::NONE) {}
    static void showAnother(BasePanel& window) { (window.*&Peek::show)(Staging{}); }

protected:
    void initPanel() override {}
};

}  // namespace
