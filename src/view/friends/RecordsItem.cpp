#include "view/friends/RecordsItem.h"

#include "components/Pick.h"
#include "lang/Texts.h"
#include "platform/display/Stage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/menus/OperateManager.h"
#include "view/common/menus/PlayerDetails.h"

namespace {

// A long name and its gift take the whole first line; the time goes under them, as on the tablet.
constexpr RecordsItem::Look phoneRecordLook{
    .width = 450, .textSize = 20, .timeWidth = 450, .timeBelow = true, .turnsItsPage = true};
constexpr RecordsItem::Look tabletRecordLook{
    .width = 216, .textSize = 12, .timeWidth = 216, .timeBelow = true, .turnsItsPage = false};

}  // namespace

const RecordsItem::Look& RecordsItem::look() { return pickByTree(phoneRecordLook, tabletRecordLook); }

void RecordsItem::build() {
    const Look& look = RecordsItem::look();
    const double height = look.textSize + 8.0;
    const double giftWidth = look.timeBelow ? look.width : look.width - look.timeWidth;
    gift_ = addLabel(this, "", {0, 0, giftWidth, height},
                     {.size = look.textSize, .color = 0xFFFFFF, .touchable = true, .markup = true});
    gift_->linkActivated.connect(this, &RecordsItem::openGiver);
    time_ = addLabel(this, "", {look.width - look.timeWidth, look.timeBelow ? height - 6 : 0, look.timeWidth, height},
                     {.size = look.textSize, .color = 0xFFFFFF, .align = Align::Right});
}

/// The giver's link is the id in hexadecimal and the name as it shows, which `readPlayerLink` gives back whole; a
/// name too long for the line shows cut, and the menu takes the whole one that the row keeps.
void RecordsItem::setData(const FlowersLogInfoData& gift) {
    // The flowers in the colour of their quality, counted from 1.
    const std::string flowers =
        qualityColored("[" + StringUtil::format(tr("how_many_flowers"), gift.num) + "]", gift.ENature);  // {0} flower
    giverName_ = gift.name;
    showName(gift_, gift.name, [&](const std::string& name) {
        return StringUtil::format(tr("send_flowers_prompt"), gift.roleId.toHex(), escapeMarkup(name), flowers);
    });
    time_->setText(gift.flowersTime);
}

void RecordsItem::openGiver(const std::string& link) {
    const auto giver = StringUtil::readPlayerLink(link);
    if (!giver) return;
    OperateManager::getInstance()->showChatOperate(
        {Long::hexToLong(giver->id), giverName_},
        {.at = Stage::instance()->pointerPosition(), .wayBack = PlayerDetails::backTo(this, holder_)});
}
