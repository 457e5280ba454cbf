#include "view/secretary/SecretaryPrompt.h"

#include "components/GameImage.h"
#include "lang/Texts.h"
#include "net/message/c2s/SecretaryCGMessage.h"
#include "net/message/data/SecretaryData.h"
#include "platform/text/Markup.h"
#include "resource/PathProxy.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/secretary/SecretaryTexts.h"

namespace {

struct Look {
    const char* headFrame;
    Rect frame, head, name;
    Rect abilityNames, abilities, termNames, terms;
    Rect skill, question;
};
constexpr Look phoneLook{"touxiang",          {40, 0, 92, 92},     {47, 7, 77, 77},      {146, 10, 320, 36},
                         {24, 124, 136, 120}, {160, 124, 66, 120}, {224, 124, 120, 120}, {344, 124, 140, 120},
                         {146, 50, 320, 34},  {40, 146, 420, 90}};
constexpr Look tabletLook{"webHeadBg",      {18, -24, 60, 60}, {21, -21, 54, 54}, {86, -18, 180, 24},
                          {8, 42, 86, 64},  {92, 42, 38, 64},  {124, 42, 74, 64}, {196, 42, 78, 64},
                          {86, 8, 180, 22}, {16, 56, 248, 46}};
const Look& look() { return GameConfig::isPhone() ? phoneLook : tabletLook; }

constexpr Color white = 0xFFFFFF, skillBlue = 0x409EFF;

int textSize(int onPhone) { return GameConfig::isPhone() ? onPhone : TextStyle::WEB_INFO_TEXT_SIZE(); }

}  // namespace

void SecretaryPrompt::open(PanelType key, const SecretaryData& secretary) {
    PanelManager* panels = PanelManager::getInstance();
    panels->showPromptPanel(key);
    panels->getPromptPanelByType<ISecretaryScreen>(key)->setData(secretary);
}

SecretaryPrompt::SecretaryPrompt(PanelType type) : PromptPanel(type) {}
SecretaryPrompt::~SecretaryPrompt() = default;

void SecretaryPrompt::initContent() {
    addFrame(this, look().headFrame, look().frame);
    head_ = add(make<GameImage>(GameImageType::EMPLOYEE_HEAD), look().head.topLeft());
    head_->setWidth(look().head.width);
    head_->setHeight(look().head.height);
    name_ =
        addLabel(this, "", look().name, {.size = GameConfig::isPhone() ? 26 : TextStyle::ROLE_NAME(), .color = white});
}

void SecretaryPrompt::setData(const SecretaryData& secretary) {
    secretaryId_ = secretary.id;
    head_->setImagePath(PathProxy::getSecretaryHeadPath(secretary.secretaryPhotoId));
}

void SecretaryHireBase::initContent() {
    SecretaryPrompt::initContent();
    const Label values{
        .size = textSize(20), .color = white, .multiline = true, .leading = GameConfig::isPhone() ? 10.0 : 2.0};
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
    abilities_->setText(fmt::format("{}\n{}\n{}", candidate.negotiation, candidate.refute, candidate.confidence));
    terms_->setMarkup(fmt::format("{}<br>{}<br>{}", colored(escapeMarkup(candidate.skillName), skillBlue),
                                  SecretaryTexts::honorNeeded(candidate), SecretaryTexts::goldNeeded(candidate)));
}

void SecretaryHireBase::onOk() {
    SecretaryCGMessage::CG_HIRE_SECRETARY(secretaryId_);
    close();
}

void SecretaryFireBase::initContent() {
    SecretaryPrompt::initContent();
    skill_ = addLabel(this, "", look().skill, {.size = textSize(24), .color = white});
    // Really want to fire this secretary?
    addLabel(this, tr(203), look().question,
             {.size = textSize(24), .color = white, .align = Align::Center, .multiline = true});
}

void SecretaryFireBase::setData(const SecretaryData& secretary) {
    SecretaryPrompt::setData(secretary);
    name_->setMarkup(inQualityColor(SecretaryTexts::nameAndLevel(secretary, open_, close_), secretary.nature));
    skill_->setText(tr(127) + secretary.skillName);  // Skill:
}

void SecretaryFireBase::onOk() {
    SecretaryCGMessage::CG_FIRE_SECRETARY(secretaryId_);
    close();
}
