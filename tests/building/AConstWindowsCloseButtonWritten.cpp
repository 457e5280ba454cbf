// in view/bag
// does not build: member function 'setVisible' has type 'const Button', but function is not marked const
// A screen that is handed another window to read, and hides its close button.
#include "components/Button.h"
#include "view/common/frame/BasePanel.h"

namespace {

[[maybe_unused]] void hideItsCross(const BasePanel& read) { read.closeBtn->setVisible(false); }

}  // namespace
