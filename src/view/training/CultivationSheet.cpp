/*
 * Shows one secretary's three attributes beside the additions the server proposes, and sends the
 * player's choices back. setData keeps a copy of the secretary and takes the rest from the model:
 * the proposal, if there is one, and the modes on offer. setProposing switches between two states:
 * in one Cultivate asks for a proposal, in the other Save commits it or Cancel drops it. Messages
 * about another secretary are ignored, and dispose ends the listening.
 */
#include "view/training/CultivationSheet.h"

#include <fmt/format.h>
#include <array>

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "model/SecretaryModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/SecretaryCGMessage.h"
#include "net/message/s2c/SecretaryGCMessage.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "shell/events/SecretaryEvents.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/training/SecretaryTrainingChoice.h"

namespace {

constexpr int modeSlots = 4, slotsInRow = 2;  // modes beyond these are not shown
constexpr Color white = 0xFFFFFF, green = 0x71FF5A, red = 0xFF0000, orange = 0xFFBA4E;
constexpr const char* replaceEffect = "secretaryPropReplaceEffect";

struct Addition {
    int value, full;
};

/// In the order of the lines, from a secretary or from a proposal.
template <class Record>
std::array<Addition, 3> additionsOf(const Record& record) {
    // This order, that of basesOf and that of the names in addTable must agree, since the lines
    // are matched by index alone.
    return {{{record.negotiationAdded, record.isMaxnegotiationAdded},
             {record.refuteAdded, record.isMaxrefuteAdded},
             {record.confidenceAdded, record.isMaxconfidenceAdded}}};
}

std::array<int, 3> basesOf(const SecretaryData& secretary) {
    return {secretary.negotiation, secretary.refute, secretary.confidence};
}

std::string currentLine(int base, Addition now) {
    return colored(std::to_string(base), white) +
           colored(fmt::format("+{}{}", now.value, now.full > 0 ? tr(2) : ""), green) + "<br/>";  // (Full)
}

// With base 50 and an addition of 10 now, a proposed 12 gives "50+12↑" in green and 8 gives
// "50+8↓" in red; an equal value is green without an arrow. The mark for a full addition takes the
// arrow's place, and the colour still tells a fall.
std::string proposedLine(int base, Addition now, Addition next) {
    const char* arrow = next.value > now.value ? "↑" : next.value < now.value ? "↓" : "";
    const std::string addition = std::to_string(next.value) + (next.full != 0 ? tr(2) : arrow);  // (Full)
    return colored(fmt::format("{}+", base), white) + colored(addition, next.value < now.value ? red : green) + "<br/>";
}

const SecretaryModelLocator& model() { return *SecretaryModelLocator::getInstance(); }

}  // namespace

CultivationSheet::CultivationSheet(const Look& look) : look_(look) {}

void CultivationSheet::build() {
    const Look& look = look_;
    picture_ = add(make<GameImage>(), look.picture.topLeft());
    picture_->setSize(look.picture.width, look.picture.height);
    name_ = addLabel(this, "", look.name, {.size = look.nameSize, .align = Align::Center, .bold = true});
    addTable();
    addModes();
    const ButtonOptions button{.skin = look.buttonSkin};
    peiyangButton =
        add(Button::create(tr(215), {this, &CultivationSheet::cultivate}, button), look.cultivate);  // Cultivate
    tihuanButton = add(Button::create(tr(16), {this, &CultivationSheet::save}, button), look.save);  // Save
    cancelButton_ =
        add(Button::create(tr("qu_xiao"), {this, &CultivationSheet::dropProposal}, button), look.cancel);  // Cancel
    // Comes after the buttons and the table, as it touches both.
    setProposing(false);

    // Asked for here, ahead of the moment when save looks for the frames.
    CommonEffectPngResource::loadEffectResource(replaceEffect);
    // What the server says of the secretary shown; the screen's `setData` names her.
    NResponder::add(ApplicationCMD::SECRETARY_CURRENT_INFO, this, [this](const SecretaryData& secretary) {
        // Without the check, setData would switch the sheet to whichever secretary the message is
        // about.
        if (isShown(secretary.id)) setData(secretary);
    });
    NResponder::add(ApplicationCMD::SECRETARY_DEVELOP_INFO, this, [this](const gc::GC_SECRETARY_CAN_DEVELOP& offer) {
        if (isShown(offer.secretaryId)) showModes();
    });
    NResponder::add(ApplicationCMD::SECRETARY_DEVELOP_DATA, this,
                    [this](const gc::GC_SECRETARY_DEVELOP_TEMP& proposal) {
                        if (isShown(proposal.secretaryId)) onProposal();
                    });
}

void CultivationSheet::addTable() {
    const Rect& table = look_.table;
    const int size = look_.attributeSize;
    // The two value columns are set from the right edge. On the phone, 528 wide from x 56, they
    // are 182 wide at 220 and 402, and the names end at 199.
    const double namesWidth = std::round(table.width * 0.27), width = std::round(table.width * 0.345);
    const double valuesX = table.x + table.width - 2 * width, proposalX = valuesX + width;
    const double rowHeight = std::round(table.height / 4);  // the headings and three lines
    const auto addColumn = [&](const std::string& text, double x, Label label) {
        label.size = size;
        label.multiline = true;
        // A column is one text of three lines, so the leading must make up the row's height: on
        // the phone 35 - 20 * 1.3 = 9.
        label.leading = std::round(rowHeight - size * 1.3);
        return addLabel(this, text, {x, table.y + rowHeight, label.width}, label);
    };
    addColumn(tr(308), table.x,
              {.color = orange, .align = Align::Right, .width = namesWidth});  // Negotiate: Argue: Confidence:
    values_ = addColumn("", valuesX, {.color = white, .width = width});
    proposal_ = addColumn("", proposalX, {.color = orange, .width = width});

    const Label heading{.size = size, .color = 0xFFF100};
    headings_ = add(make<Sprite>());
    addLabel(headings_, tr(386), {valuesX, table.y, width, size * 1.4}, heading);    // Original Attr.
    addLabel(headings_, tr(357), {proposalX, table.y, width, size * 1.4}, heading);  // New Attr.
}

void CultivationSheet::addModes() {
    // The height is divided by slotsInRow too, which holds only while the grid has as many rows as
    // columns.
    const Size slot{look_.modes.width / slotsInRow, look_.modes.height / slotsInRow};
    for (int i = 0; i < modeSlots; ++i) {
        // On the phone a slot is 250 by 76, so index 3 falls in column 1, row 1: its box at (334,
        // 714), its cost at (380, 754).
        const int column = i % slotsInRow, row = i / slotsInRow;
        const Point box = look_.modes.topLeft() + Point{column * slot.width, row * slot.height};
        const Point cost = box + look_.costOffset;
        costs_.push_back(
            addLabel(this, "", {cost.x, cost.y, slot.width - look_.costOffset.x, look_.cost.size * 1.4}, look_.cost));
        boxes_.push_back(add(CheckBox::create({.index = i, .inGroup = true}), box));
        boxes_.back()->setVisible(false);
    }
    group_.setItemList(boxes_);
    group_.setSelectedIndex(0);
}

void CultivationSheet::setData(const SecretaryData& secretary) {
    secretary_ = secretary;
    name_->setMarkup(inQualityColor(secretary.name, secretary.nature));
    picture_->setImagePath(look_.picturePath(secretary.secretaryPhotoId));
    const auto bases = basesOf(secretary);
    const auto now = additionsOf(secretary);
    std::string lines;
    for (std::size_t i = 0; i < bases.size(); ++i) lines += currentLine(bases[i], now[i]);
    values_->setMarkup(lines);
    // A proposal may still wait in the model from before, and then Save and Cancel come back with
    // it. Without one, setProposing writes the hint and drawProposal leaves it alone.
    setProposing(model().getSecretaryProportion(secretary.id).has_value());
    drawProposal();
    showModes();
}

bool CultivationSheet::isShown(Long secretaryId) const { return secretary_ && secretary_->id == secretaryId; }

void CultivationSheet::showModes() {
    if (!secretary_) return;
    // No known modes count as an empty list, which hides all the boxes.
    const auto modes = model().getSecretaryDevelop(secretary_->id).value_or(std::vector<DevelopTypeData>());
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const bool offered = i < modes.size();
        boxes_[i]->setVisible(offered);
        // The costs are not hidden with their boxes, so an unused one is emptied.
        costs_[i]->setText("");
        if (!offered) continue;
        boxes_[i]->setLabel(modes[i].developName, look_.mode.size, look_.mode.color);
        costs_[i]->setText(Joins::words(tr(113), std::to_string(modes[i].cost)) + " " +  // Cost
                           StringUtil::getMoneyTypeName(modes[i].currencyType));
    }
}

// The proposal is read from the model, which must hold it before this runs. The signal goes last,
// when Save already shows.
void CultivationSheet::onProposal() {
    setProposing(true);
    drawProposal();
    proposalDrawn.emit();
}

void CultivationSheet::drawProposal() {
    const auto proposal = secretary_ ? model().getSecretaryProportion(secretary_->id) : std::nullopt;
    if (!proposal) return;
    const auto bases = basesOf(*secretary_);
    const auto now = additionsOf(*secretary_), next = additionsOf(*proposal);
    std::string lines;
    for (std::size_t i = 0; i < bases.size(); ++i) lines += proposedLine(bases[i], now[i], next[i]);
    proposal_->setMarkup(lines);
}

// Cancel may share Cultivate's place, as on the phone, because the two never show together.
// Turning this on leaves the proposal's text to drawProposal.
void CultivationSheet::setProposing(bool proposing) {
    peiyangButton->setVisible(!proposing);
    tihuanButton->setVisible(proposing);
    cancelButton_->setVisible(proposing);
    headings_->setVisible(proposing);
    if (!proposing) proposal_->setText(tr(377));  // Affects ATK, DEF, HP
}

void CultivationSheet::cultivate() {
    if (group_.selectedIndex() == -1) return PromptInfo::showContent(tr(236));  // Choose a mode
    if (!secretary_) return;
    MaskLoading::awaitReply(MaskLoadingType::SECRETARY_TRAIN, {MessageType::GC_SECRETARY_DEVELOP_TEMP});
    // Modes are sent counted from 1: the first box, index 0, asks for mode 1.
    SecretaryCGMessage::CG_SECRETARY_DEVELOP(secretary_->id, group_.selectedIndex() + 1);
}

void CultivationSheet::save() {
    // Puts the sheet back to Cultivate, so one proposal is not committed twice. The attributes
    // shown stay as they were until the next setData.
    dropProposal();
    if (!secretary_) return;
    SecretaryCGMessage::CG_SECRETARY_DEVELOP_COMMIT(secretary_->id);
    // The commit has gone by now, so missing frames cost only the animation.
    if (const auto frames = CommonEffectPngResource::getEffect(replaceEffect)) {
        const auto effect = make<Effect>(this);
        effect->setSource(frames);
        effect->setOffsetPostion(look_.effect.x, look_.effect.y);
        effect->show();
    }
}

// The proposal must leave the model as well as the screen, or the next setData would find it and
// offer it again. Cancel sends the server nothing.
void CultivationSheet::dropProposal() {
    setProposing(false);
    if (secretary_) SecretaryModelLocator::TrainingChoice().delSecretaryProportion(secretary_->id);
}

// With the secretary forgotten, isShown is false for every id until setData names one again.
void CultivationSheet::dispose() {
    NResponder::remove({.owner = this});
    group_.dispose();
    for (const auto& box : boxes_) box->dispose();
    secretary_.reset();
}
