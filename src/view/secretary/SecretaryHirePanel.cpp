/*
 * Fills the prompt that asks before a candidate is hired. initContent() lays out two pairs of
 * columns, fixed captions and the values beside them, and setData() writes three lines into each
 * value column. Confirming sends the request and closes without waiting for an answer.
 */
#include "view/secretary/SecretaryHirePanel.h"

#include <fmt/format.h>

#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/SecretaryCGMessage.h"
#include "net/message/data/SecretaryData.h"
#include "platform/text/Markup.h"
#include "shell/GameConfig.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/secretary/SecretaryTexts.h"

namespace {

struct Look {
    // Captions and values are separate fields that meet line by line, so both of a pair need the
    // same top and height. On the phone the captions end where the values start: 24 + 136 = 160.
    Rect abilityNames, abilities, termNames, terms;
    double leading;
    TextStyle::TextSize textSize;
};
constexpr Look phoneLook{.abilityNames = {24, 124, 136, 120},
                         .abilities = {160, 124, 66, 120},
                         .termNames = {224, 124, 120, 120},
                         .terms = {344, 124, 140, 120},
                         .leading = 10,
                         .textSize = 20};
constexpr Look tabletLook{.abilityNames = {8, 42, 86, 64},
                          .abilities = {92, 42, 38, 64},
                          .termNames = {124, 42, 74, 64},
                          .terms = {196, 42, 78, 64},
                          .leading = 2,
                          .textSize = TextStyle::WEB_INFO_TEXT_SIZE};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color white = 0xFFFFFF, skillBlue = 0x409EFF;

}  // namespace

void SecretaryHireBase::initContent() {
    SecretaryPrompt::initContent();
    const Label values{.size = look().textSize(), .color = white, .multiline = true, .leading = look().leading};
    // The captions copy the values' style and change only the alignment; a different size or
    // leading would let the rows drift apart.
    Label names = values;
    names.align = Align::Right;
    addLabel(this, tr(308), look().abilityNames, names);  // Negotiate: Argue: Confidence:
    addLabel(this, tr(128), look().termNames, names);     // Skill: Repu.: Cost Gold:
    abilities_ = addLabel(this, "", look().abilities, values);
    terms_ = addLabel(this, "", look().terms, values);
}

void SecretaryHireBase::setData(const SecretaryData& candidate) {
    SecretaryPrompt::setData(candidate);
    name_->setText(SecretaryTexts::nameAndLevel(candidate));
    // The order must follow the captions: 12, 9 and 15 stand beside Negotiate, Argue and
    // Confidence.
    abilities_->setText(fmt::format("{}\n{}\n{}", candidate.negotiation, candidate.refute, candidate.confidence));
    // Markup needs break tags where the plain text above has newlines. The skill name is escaped,
    // so a character such as an ampersand in it is shown and not parsed.
    terms_->setMarkup(fmt::format("{}<br>{}<br>{}", colored(escapeMarkup(candidate.skillName), skillBlue),
                                  SecretaryTexts::honorNeeded(candidate), SecretaryTexts::goldNeeded(candidate)));
}

void SecretaryHireBase::onOk() {
    SecretaryCGMessage::CG_HIRE_SECRETARY(secretaryId_);
    close();
}
