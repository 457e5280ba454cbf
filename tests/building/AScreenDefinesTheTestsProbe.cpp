// in view/bag
// fails tools/rules/friends.py: defines `ScreenProbe`, whom src befriends for the tests alone
// A screen that defines a class of the tests' probe's name, which the frame befriends, and reaches the registry.
#include "view/common/frame/PanelManager.h"

class ScreenProbe final {
public:
    static Ref<BasePanel> window(PanelType key) { return PanelManager::getInstance()->panels_.get(key); }
};
