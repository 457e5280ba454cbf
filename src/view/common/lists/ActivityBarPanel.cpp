/*
 * Builds an event window from its look, and draws as many bars as the feature's `count` says.
 */
#include "view/common/lists/ActivityBarPanel.h"

void ActivityBarPanel::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(title());
    showCloseBtn();
    bars = add(ActivityBar::makeList(this, look.bar, join_, {this, &ActivityBarPanel::fillBar}), look.barsPlace);
}

void ActivityBarPanel::drawList() { bars->setCount(count(), false); }
