/*
 * Builds a slot picture, an icon and a count over the icon's foot, sized for phone or tablet, and
 * keeps the tooltip's text until a press hands it on with the finger's place. The setters write
 * into parts that build makes, so build must have run before them.
 */
#include "view/recharge/PropTipsItem.h"

#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/TipsHost.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    const char* slot;
    Size icon;
    int countSize;
};
constexpr Look phoneLook{.slot = "itemBg", .icon = {64, 64}, .countSize = 24};
constexpr Look tabletLook{.slot = "webItemBg", .icon = {48, 48}, .countSize = 12};

const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void PropTipsItem::build() {
    const Look& look = ::look();
    addPicture(this, look.slot);
    gameImg_ = add(make<GameImage>(GameImageType::ITEM_ICON, true));
    gameImg_->setSize(look.icon.width, look.icon.height);
    // The box ends at the icon's foot: on the phone it starts at 64 - 24 - 2 = 38 and is 26 high.
    count_ =
        addLabel(this, "", {0, look.icon.height - look.countSize - 2, look.icon.width - 3, double(look.countSize) + 2},
                 {.size = look.countSize, .color = 0xFFFFFF});
}

void PropTipsItem::setData(const std::string& tip, int count) {
    tip_ = tip;
    count_->setText(std::to_string(count));
}

void PropTipsItem::setImagePath(const std::string& path) { gameImg_->setImagePath(path); }

void PropTipsItem::showTips(Event& event) { TipsHost::show({tip_, event.stagePoint, tipsWidth_}); }
