/*
 * Draws a row of star pictures for a count and, where tips are on, shows the tooltip that belongs
 * to that count.
 */
#include "view/chamberevents/CommerceTaskStar.h"

#include <algorithm>

#include "components/Pick.h"
#include "components/Pictures.h"
#include "components/TipsHost.h"
#include "net/message/data/HudData.h"
#include "platform/display/Event.h"
#include "shell/GameConfig.h"
#include "view/common/tips/TipsContent.h"

namespace {

struct Look {
    const char* star;
    double step;
};
constexpr Look phoneLook{.star = "employeeStarLevel", .step = 30};
constexpr Look tabletLook{.star = "webEmployeeStarLevel", .step = 21};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr int firstLuckTip = 7650;  // plus the stars
constexpr int tipWidth = 200;

}  // namespace

void CommerceTaskStar::setStars(int count) {
    // Keeps the full count though fewer may be drawn: 12 gives ten pictures while stars() returns
    // 12. Zero or less draws none.
    nums_ = count;
    removeChildren();
    const Look& own = look();
    for (int star = 0; star < std::min(count, mostDrawn); ++star) addPicture(this, own.star, {star * own.step, 0});
}

void CommerceTaskStar::showTips(Event& event) {
    // Three stars look up 7653. Zero would land on 7650, the id of the refresh button's tooltip in
    // the quest window, so it shows nothing.
    if (!showTip_ || nums_ <= 0) return;
    if (const TipsInfoData* tip = TipsContent::getConstantTipsInfo(firstLuckTip + nums_))
        TipsHost::show({tip->tipsInfo, event.stagePoint, tipWidth});
}
