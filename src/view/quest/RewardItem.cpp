/*
 * Draws one reward of a quest as an icon with its name and count, and asks the server for the
 * item's tooltip when pressed. The constructor keeps its own copy of the bonus, which build reads
 * for the picture and text and showTips for the request.
 */
#include "view/quest/RewardItem.h"

#include <fmt/format.h>

#include "components/GameImage.h"
#include "components/Pick.h"
#include "net/MessageType.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "platform/text/Markup.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/tips/AskedTips.h"

namespace {

struct Look {
    const char* ground;  // none: the row's own ground shows
    int textSize;
    double textY, textHeight;
};
constexpr Look phoneLook{.ground = "rewardItemBg", .textSize = 24, .textY = 5, .textHeight = 36},
    tabletLook{.ground = nullptr, .textSize = 16, .textY = 10, .textHeight = 26};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Point iconPlace{3, 3};
// The icon ends at 3 + 40 = 43, so the text starts 9 further right.
constexpr double iconSide = 40, textX = 52;

}  // namespace

RewardItem::RewardItem(const QuestBonusItemData& bonus, double width) : bonus_(bonus), width_(width) {}

void RewardItem::build() {
    const QuestBonusItemData& bonus = bonus_;
    // The qualifier is needed because the local variable already hides the function of the same
    // name in its own initializer.
    const Look& look = ::look();
    if (look.ground) addPicture(this, look.ground);
    const auto icon = add(make<GameImage>(GameImageType::ITEM_ICON, true), iconPlace);
    icon->setSize(iconSide, iconSide);
    icon->setImagePath(PathProxy::getItemIcon(bonus.icon));

    // The name is escaped before it goes into mark-up, so that its own characters can't act as
    // tags. A count of 3 appends "×3"; zero or less leaves the name alone.
    std::string name = StringUtil::getMingGeQualityName(bonus.rarity, escapeMarkup(bonus.name), look.textSize);
    if (bonus.count > 0) name += fmt::format("×{}", bonus.count);
    addLabel(this, name, {textX, look.textY, width_ - textX, look.textHeight},
             {.size = look.textSize, .color = 0xFFFFFF, .markup = true});
}

void RewardItem::showTips(Event& event) {
    // Without a template id there is nothing to ask for, so no tip is requested.
    if (bonus_.itemTemplateId == 0) return;
    AskedTips::ask(MessageType::GC_GET_ITEM_INFO_TIPS, this, event.stagePoint);
    ItemCGMessage::CG_GET_ITEM_INFO_TIPS(bonus_.itemTemplateId, bonus_.props);
}
