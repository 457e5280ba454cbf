#include "view/contest/CEOBattleName.h"

#include <cmath>
#include <limits>

#include "components/Pictures.h"
#include "model/CEOBattleModel.h"
#include "platform/display/Bitmap.h"
#include "platform/text/Markup.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"
#include "view/contest/CEOBattleNameWithTips.h"

namespace {

constexpr Color ownName = 0xFFFF00, otherName = 0xFFFFFF;

const CEOBattleName::Look iphoneLook{.background = "webNameBg",
                                     .width = 108,
                                     .height = 52,
                                     .wraps = true,
                                     .size = 22,
                                     .labelAt = {1, 2},
                                     .splitLabelY = -9};
const CEOBattleName::Look androidLook{.background = "webNameBg",
                                      .width = 112,
                                      .height = 52,
                                      .wraps = true,
                                      .size = 22,
                                      .labelAt = {1, 2},
                                      .splitLabelY = -9};
const CEOBattleName::Look tabletLook{.background = "webCeoBattleNameBg",
                                     .width = 128,
                                     .height = 18,
                                     .wraps = false,
                                     .size = 13,
                                     .labelAt = {1, 1},
                                     .splitLabelY = std::numeric_limits<double>::quiet_NaN()};

const CEOBattleName::Look& look() {
    if (!GameConfig::isPhone()) return tabletLook;
    return GameConfig::isIphone() ? iphoneLook : androidLook;
}

}  // namespace

void CEOBattleName::build() {
    const Look& style = look();
    double width = style.width;
    if (withBackground_) {
        background_ = addPicture(this, style.background);
        width = background_->width() - 1;
    }
    label_ = add(make<CEOBattleNameWithTips>(CEOBattleNameWithTips::Options{.isTop16Name = true,
                                                                            .size = style.size,
                                                                            .align = Align::Center,
                                                                            .width = width,
                                                                            .height = style.height,
                                                                            .wraps = style.wraps,
                                                                            .bold = bold_}),
                 style.labelAt);
}

void CEOBattleName::setData(const NodeRecord* record) {
    const Look& style = look();
    setVisible(record && record->entrant);
    if (!record || !record->entrant) return;
    const CeoWarStage2UserInfoData& entrant = *record->entrant;
    const bool own = isNode_ && CEOBattleModel::getPlayerIsMy(entrant.winnerUUId);
    std::string name = entrant.userName, second;
    const auto dot = name.find('.');
    const bool split = !std::isnan(style.splitLabelY) && dot != std::string::npos;
    if (split) {
        second = name.substr(dot);
        name.resize(dot);
    }
    label_->setY(split ? style.splitLabelY : style.labelAt.y);
    const Color color = own ? ownName : otherName;
    label_->setData(entrant.winnerUUId, name,
                    {.after = split ? "<br>" + colored(escapeMarkup(second), color, {.size = style.size}) : "",
                     .color = color,
                     .size = style.size});
}

void CEOBattleName::setValue(std::string_view markup) { label_->setHtmlText(markup); }
