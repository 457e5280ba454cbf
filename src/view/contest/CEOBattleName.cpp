#include "view/contest/CEOBattleName.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "components/Pick.h"
#include "components/Pictures.h"
#include "model/CEOBattleModel.h"
#include "platform/display/Bitmap.h"
#include "platform/text/LineBreaks.h"
#include "platform/text/Markup.h"
#include "shell/GameConfig.h"
#include "utils/TextUtils.h"
#include "view/common/Labels.h"
#include "view/contest/CEOBattleNameWithTips.h"

namespace {

constexpr Color ownName = 0xFFFF00, otherName = 0xFFFFFF;

// A left entrant's line begins 108 from its label's left: the label ends 2 before it, so that no line of a long name
// runs into it.
constexpr double clearOfTheLine = 106;

const CEOBattleName::Look iphoneLook{.background = "webNameBg",
                                     .width = 108,
                                     .height = 52,
                                     .wraps = true,
                                     .reach = clearOfTheLine,
                                     .size = 22,
                                     .labelAt = {1, 2},
                                     .splitLabelY = -9};
const CEOBattleName::Look androidLook{.background = "webNameBg",
                                      .width = 112,
                                      .height = 52,
                                      .wraps = true,
                                      .reach = clearOfTheLine,
                                      .size = 22,
                                      .labelAt = {1, 2},
                                      .splitLabelY = -9};
const CEOBattleName::Look tabletLook{.background = "webCeoBattleNameBg",
                                     .width = 128,
                                     .height = 18,
                                     .wraps = false,
                                     .reach = 0,
                                     .size = 13,
                                     .labelAt = {1, 1},
                                     .splitLabelY = std::numeric_limits<double>::quiet_NaN()};

/// The size at which no word of the name is wider than `room`, so that a long name wraps between its words rather
/// than inside one: a word is what no line breaks inside (a Chinese character, a Latin word with the marks that keep
/// to it). Each word is laid out once, one to a line of a single field, whose widest line is the widest word: a name
/// of hundreds of words costs one layout rather than one for each.
int wordFittingSize(std::string_view name, int size, double room, bool bold) {
    std::set<std::string> seen;
    std::string words;
    for (const std::string& word : LineBreaks::unbreakable(name)) {
        if (seen.insert(word).second) words.append(word).push_back('\n');
    }
    if (words.empty()) return size;
    const double widest = TextUtils::createTextField(words, {.size = size, .bold = bold})->textWidth();
    return widest > room ? std::min(size, int(room / widest * size)) : size;
}

const CEOBattleName::Look& look() { return pickByDevice(androidLook, iphoneLook, tabletLook, tabletLook); }

}  // namespace

void CEOBattleName::build() {
    const Look& style = look();
    double width = style.width;
    if (withBackground_) {
        background_ = addPicture(this, style.background);
        width = background_->width() - 1;
    }
    if (style.reach > 0) width = std::min(width, style.reach);
    labelWidth_ = width;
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
    // Both lines of a split name take one size, at which the widest word of either fits.
    constexpr double margin = 4;  // the field's own gutters
    const double room = labelWidth_ - margin;
    const int size = style.wraps ? std::min(wordFittingSize(name, style.size, room, bold_),
                                            wordFittingSize(second, style.size, room, bold_))
                                 : style.size;
    if (!split) return label_->setData(entrant.winnerUUId, name, {.color = color, .size = size});
    // The server's prefix stands whole over the player's name, which gives way in its middle where the box cannot hold
    // it.
    label_->setData(
        entrant.winnerUUId, second,
        {.before = colored(escapeMarkup(name), color, {.size = size}) + "<br>", .color = color, .size = size});
}

void CEOBattleName::setValue(std::string_view markup) { label_->setHtmlText(markup); }
