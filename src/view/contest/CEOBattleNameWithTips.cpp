/*
 * Shows one player name in a text field and, on a press, asks for that player's tooltip. build
 * makes the field from the options, setData checks the id and sets the name as mark-up, and
 * showTips reads the id that setData left. setHtmlText uses the same field for plain mark-up and
 * turns the tooltip off.
 */
#include "view/contest/CEOBattleNameWithTips.h"

#include "components/Pick.h"
#include "lang/Texts.h"
#include "model/CEOBattleModel.h"
#include "platform/display/Event.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"
#include "view/contest/ContestRequests.h"

namespace {

constexpr CEOBattleNameWithTips::Look phoneLook{.noneText = 10123};   // None
constexpr CEOBattleNameWithTips::Look tabletLook{.noneText = 10118};  // None

const CEOBattleNameWithTips::Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void CEOBattleNameWithTips::build() {
    const Options& options = options_;
    // Width and height together make a box in which letters shrink and wrapping follows
    // options.wraps. A width alone makes the field multiline with a height of 0, and with no width
    // it stays on one line.
    const bool fixed = options.width > 0 && options.height > 0;
    field_ = addLabel(this, "", {0, 0, options.width, fixed ? options.height : 0},
                      {.size = options.size,
                       .color = options.color,
                       .align = options.align,
                       .multiline = options.width > 0 && (!fixed || options.wraps),
                       .bold = options.bold,
                       .markup = true});
    field_->setShrinkToFit(fixed);
    field_->setTouchable(false);  // a press lands on this, which shows the tooltip
}

void CEOBattleNameWithTips::setData(Long id, std::string_view name, const Dress& dress) {
    tips_ = CEOBattleModel::getUUIDOk(id);
    uuid_ = tips_ ? id : Long();
    if (!tips_) return field_->setMarkup(options_.isTop16Name ? "" : escapeMarkup(tr(look().noneText)));
    const bool underlined = !CEOBattleModel::getIsKuaFuBattle();
    // In a fixed box a long name is cut in its middle rather than set too small to read.
    showName(field_, name, [&](const std::string& kept) {
        // Escaping comes after the cut, since cutting escaped text could split an entity such as
        // &amp; in two.
        std::string shown = escapeMarkup(kept);
        if (dress.color) shown = colored(shown, *dress.color, {.size = dress.size});
        const std::string markup = dress.before + shown + dress.after;
        return underlined ? "<u>" + markup + "</u>" : markup;
    });
}

void CEOBattleNameWithTips::setHtmlText(std::string_view markup) {
    // uuid_ may still hold the id of an earlier setData, and this flag is what keeps showTips from
    // asking about it.
    tips_ = false;
    field_->setMarkup(markup);
}

void CEOBattleNameWithTips::showTips(Event& event) {
    if (!tips_ || !CEOBattleModel::getUUIDOk(uuid_)) return;
    ContestRequests::askTips(this, uuid_, event.stagePoint);
}
