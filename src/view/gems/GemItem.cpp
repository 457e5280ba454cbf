/*
 * Shows a gem's prepared tip text at the touched point, in measures picked for the current tree.
 */
#include "view/gems/GemItem.h"

#include "components/Pick.h"
#include "components/TipsHost.h"
#include "shell/GameConfig.h"

namespace {

struct Look {
    int tipWidth, tipInset, tipExtraHeight;
};
constexpr Look phoneLook{.tipWidth = 150, .tipInset = 2, .tipExtraHeight = 4};
constexpr Look tabletLook{.tipWidth = 200, .tipInset = 10, .tipExtraHeight = 20};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void GemItem::showTips(Event& event) {
    // The qualifier is needed, since the local name already hides the function here.
    const Look& look = ::look();
    TipsHost::show(Tip{tips, event.stagePoint, look.tipWidth, look.tipInset, look.tipExtraHeight});
}
