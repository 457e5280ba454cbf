/*
 * Builds and fills one line of the quest help list, which serves two kinds of member: one whom the
 * player may ask for a refresh and one whose quest the player may refresh. The variant that
 * setData stores decides what the line shows, what its button says and which request a tap sends.
 * The button and the time of the wait share one place, and setBtnVis swaps them. setData touches
 * neither that swap nor the button's enabled state, so both outlast a refill until setBtnVis and
 * setBtnActive change them.
 */
#include "view/chamberevents/CommerceTaskHelpRow.h"

#include <algorithm>

#include "components/ButtonWithTips.h"
#include "components/Names.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommercequestCGMessage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "view/chamberevents/CommerceTaskPanel.h"
#include "view/chamberevents/CommerceTaskStar.h"
#include "view/common/Labels.h"

namespace {

constexpr Color onlineInk = 0xFFFFFF, offlineInk = 0x808080;
constexpr int waitTip = 7655;
constexpr int online = 1;

/// The word of a quest's state, in brackets; none for a quest not looked at.
std::string stateWord(int state) {
    using Panel = CommerceTaskPanelBase;
    // A state outside the six known ones gives empty brackets. A quest not looked at gives no text
    // at all, and setData tests for that before it letters the word.
    switch (state) {
        case Panel::STATE_NO_LOOK: return "";
        case Panel::STATE_LOOKED: return "(" + tr(10047) + ")";      // Not Picked
        case Panel::STATE_ACCEPTED: return "(" + tr(10048) + ")";    // Do
        case Panel::STATE_END: return "(" + tr(10050) + ")";         // Finished
        case Panel::STATE_FANG_QI: return "(" + tr(10049) + ")";     // Delivered
        case Panel::STATE_GET_REWARD: return "(" + tr(10051) + ")";  // Delivered
        default: return "()";
    }
}

}  // namespace

void CommerceTaskHelpRow::build() {
    const Look& look = look_;
    // A member's name at the window's size: at the plain field's a long name keeps a few of its letters.
    const Label text{.size = look.textSize, .color = onlineInk};
    // The count and the time in white, as the plain field's black does not read on the dark list.
    const Label figures{.size = look.figureSize, .color = onlineInk};
    const double line = look.textSize + 8, figuresLine = figures.size + 8;
    name_ = addLabel(this, "", {look.name, 0, look.quest - look.name - 4, line}, text);
    // The type and its state's word may differ in size, so the line is as high as the larger one
    // needs: sizes 20 and 24 give 32.
    quest_ = addLabel(this, "", {look.quest, 0, look.questWidth, double(std::max(look.questSize, look.textSize) + 8)},
                      {.size = look.questSize, .color = onlineInk, .markup = true});
    // Stands in the quest's own column: setData shows the stars for a member to ask and the
    // quest's text for one to help, never both.
    star_ = add(make<CommerceTaskStar>(), {look.quest, 0});
    count_ = addLabel(this, "", {look.count, 0, look.button - look.count - 4, figuresLine}, figures);
    time_ = addLabel(this, "", {look.button, 0, 90, figuresLine}, figures);
    time_->setVisible(false);
    helpBtn =
        add(Button::create<ButtonWithTips>("", {this, &CommerceTaskHelpRow::tapped},
                                           {.skin = look.buttonSkin, .index = 0, .swipesItsPage = look.turnsItsPage}),
            {look.button, -4});
}

void CommerceTaskHelpRow::setData(const std::optional<Member>& member) {
    data_ = member;
    setVisible(member.has_value());
    // The old texts stay in the hidden row, but with data_ empty roleId gives an empty string and
    // tapped sends nothing.
    if (!member) return;
    // Generic because the two records are separate types that share these field names.
    const auto common = [this](const auto& record) {
        showName(name_.get(), record.name);
        name_->setTextColor(record.roleOnline == online ? onlineInk : offlineInk);
        count_->setText(std::to_string(record.curTimes) + "/" + std::to_string(record.maxTimes));
    };
    if (const auto* help = std::get_if<HelpRefrashInfoData>(&*member)) {
        common(*help);
        star_->setStars(0);
        star_->setVisible(false);
        helpBtn->setLabel(tr(10045));  // Refresh
        const std::string word = escapeMarkup(stateWord(help->questSate));
        // A quest's name too long for its column gives way, so that its state stays in view.
        showName(quest_.get(), help->questType, [&](const std::string& type) {
            // Escaped in here and not before the call, so that showName shortens the plain letters
            // and not their escapes.
            const std::string shown = escapeMarkup(type);
            return qualityColored(look_.questTypeSpaced
                                      ? shown + " " + word
                                      : shown + (word.empty() ? "" : lettered(word, {.size = look_.textSize})),
                                  help->questNature, {.size = look_.questSize});
        });
        quest_->setVisible(true);
    } else {
        // The variant has two alternatives, so this must be the other one; with a third added,
        // std::get would throw here.
        const auto& ask = std::get<RequestRefrashInfoData>(*member);
        common(ask);
        star_->setStars(ask.star);
        star_->setVisible(true);
        quest_->setMarkup("");
        quest_->setVisible(false);
        helpBtn->setLabel(tr(10046));  // SOS
    }
}

std::string CommerceTaskHelpRow::roleId() const {
    if (!data_) return "";
    return std::visit([](const auto& record) { return record.roleUUID.toString(); }, *data_);
}

void CommerceTaskHelpRow::setTimeLabel(std::string_view text) { time_->setText(text); }

void CommerceTaskHelpRow::setBtnActive(bool active) {
    helpBtn->setEnable(active);
    helpBtn->tipsId = active ? 0 : waitTip;
}

void CommerceTaskHelpRow::setBtnVis(bool visible) {
    helpBtn->setVisible(visible);
    time_->setVisible(!visible);
}

bool CommerceTaskHelpRow::showsTime() const { return time_->visible(); }

// Only sends the request: the row keeps its look until its owner changes it.
void CommerceTaskHelpRow::tapped() {
    if (!data_) return;
    if (const auto* help = std::get_if<HelpRefrashInfoData>(&*data_)) {
        CommercequestCGMessage::CG_HELP_REFRASH_QUEST(help->roleUUID);
    } else {
        CommercequestCGMessage::CG_REQUEST_REFRASH_QUEST(std::get<RequestRefrashInfoData>(*data_).roleUUID);
    }
}
