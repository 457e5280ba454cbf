/*
 * Fills the prompt that asks before a secretary is fired. initContent() adds a skill line and the
 * question to the common prompt, and setData() writes the secretary into it. Confirming sends the
 * request and closes at once, without waiting for an answer.
 */
#include "view/secretary/SecretaryFirePanel.h"

#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/SecretaryCGMessage.h"
#include "net/message/data/SecretaryData.h"
#include "shell/GameConfig.h"
#include "utils/Joins.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/secretary/SecretaryTexts.h"

namespace {

struct Look {
    Rect skill, question;
    // Called when the labels are made, so the size need not be fixed in the constant tables.
    TextStyle::TextSize textSize;
};
constexpr Look phoneLook{.skill = {146, 50, 320, 34}, .question = {40, 146, 420, 90}, .textSize = 24};
constexpr Look tabletLook{
    .skill = {86, 8, 180, 22}, .question = {16, 56, 248, 46}, .textSize = TextStyle::WEB_INFO_TEXT_SIZE};
// The device decides the look, not the subclass, so the two panels differ in their brackets alone.
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color white = 0xFFFFFF;

}  // namespace

void SecretaryFireBase::initContent() {
    SecretaryPrompt::initContent();
    skill_ = addLabel(this, "", look().skill, {.size = look().textSize(), .color = white});
    // Really want to fire this secretary?
    addLabel(this, tr(203), look().question,
             {.size = look().textSize(), .color = white, .align = Align::Center, .multiline = true});
}

void SecretaryFireBase::setData(const SecretaryData& secretary) {
    SecretaryPrompt::setData(secretary);
    // Name, brackets and level are joined first, so all of them take the colour of her nature.
    name_->setMarkup(inQualityColor(SecretaryTexts::nameAndLevel(secretary, open_, close_), secretary.nature));
    skill_->setText(Joins::words(tr(127), secretary.skillName));  // Skill:
}

void SecretaryFireBase::onOk() {
    SecretaryCGMessage::CG_FIRE_SECRETARY(secretaryId_);
    close();
}
