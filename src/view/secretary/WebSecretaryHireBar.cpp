/*
 * Presents one hiring candidate with her picture, abilities and price, above the honor the player
 * holds now. build creates the widgets and setData fills them, so setData needs a built panel. The
 * candidate is kept for the recruit button, which opens the hire prompt for her. The honor figure
 * is the one part that updates between calls to setData, through a subscription to the player's
 * record.
 */
#include "view/secretary/WebSecretaryHireBar.h"

#include <fmt/format.h>

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/data/SecretaryData.h"
#include "resource/PathProxy.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsType.h"
#include "view/secretary/SecretaryPrompt.h"
#include "view/secretary/SecretaryTexts.h"

namespace {

constexpr Rect bounds{0, 0, 315, 363}, body{20, 16, 112, 160}, plate{12, 182, 128, 26}, separator{12, 224, 290, 2};
// The four ability rows start at y 36, 72, 108 and 144, so the last ends at 168, clear of the
// separator at 224.
constexpr Rect firstAbility{150, 36, 158, 24}, honorBox{20, 240, 280, 24}, goldBox{20, 268, 280, 24},
    reputationBox{46, 318, 130, 24};
constexpr Point medalPlace{20, 318}, recruitPlace{222, 314};
constexpr double abilityStep = 36;
constexpr Label text{.size = 16, .color = 0xFFFFFF};

}  // namespace

WebSecretaryHireBar::WebSecretaryHireBar() { ins = this; }

void WebSecretaryHireBar::build() {
    addFrame(this, "webBlackRectBg", bounds);
    body_ = add(make<GameImage>(), body.topLeft());
    body_->setWidth(body.width);
    body_->setHeight(body.height);
    addFrame(this, "createRoleNameBg", plate);
    name_ = addLabel(this, "", plate, {.size = deviceLook().text.roleName, .align = Align::Center});
    negotiation_ = addAbility(TipsType::PROPERTY_ATTACK_TIPS, 0);
    refute_ = addAbility(TipsType::PROPERTY_DEFEND_TIPS, 1);
    confidence_ = addAbility(TipsType::PROPERTY_LIFE_TIPS, 2);
    // The skill row has no fixed tips id; setData gives it the candidate's own description
    // instead.
    skill_ = addAbility(0, 3);
    addPicture(this, "sliderBarBg", separator.topLeft())->setSize(separator.width, separator.height);
    honorNeeded_ = addLabel(this, "", honorBox, text);
    goldNeeded_ = addLabel(this, "", goldBox, text);
    addPicture(this, "webLittleShengWangBg", medalPlace);
    reputation_ = addLabel(this, "", reputationBox, text);
    // candidate_ is read when the button is pressed, not when it is built, so the prompt concerns
    // whoever was set last.
    const auto recruit = [this] { SecretaryPrompt::open(PanelType::PANEL_SECRETARY_HIRE, *candidate_); };
    hireBtn = add(Button::create(tr(398), {this, recruit}, {.skin = "webButtonYellow"}), recruitPlace);  // Recruit
    showReputation();
}

WebSecretaryHireBar::~WebSecretaryHireBar() = default;

// Row 0 sits at firstAbility and each further row is abilityStep lower. The size is looked up per
// device, while colour and box are fixed.
Ref<TipsTextField> WebSecretaryHireBar::addAbility(int tipsId, int row) {
    const Label label{.size = deviceLook().text.content,
                      .color = text.color,
                      .width = firstAbility.width,
                      .height = firstAbility.height};
    return add(TextUtils::createTipsTextField(tipsId, "", label), firstAbility.topLeft() + Point{0, row * abilityStep});
}

// The candidate must not be null. The colours of both costs are worked out here, against the
// player's holdings at this moment.
void WebSecretaryHireBar::setData(const SecretaryData* candidate) {
    candidate_ = candidate;
    body_->setImagePath(PathProxy::getSecretaryBodyPath(candidate->secretaryPhotoId));
    // Mark-up rather than plain text, because the candidate's nature decides the colour of her
    // name.
    name_->setMarkup(inQualityColor(candidate->name, candidate->nature));
    negotiation_->setText(fmt::format("{}: {}", tr(306), candidate->negotiation));  // Single
    refute_->setText(fmt::format("{} {}", tr(23), candidate->refute));              // Arg:
    confidence_->setText(fmt::format("{} {}", tr(358), candidate->confidence));     // Con:
    skill_->setText(tr(127) + " " + candidate->skillName);                          // Skill:
    skill_->getJiNengTipsContent(candidate->skillDesc);
    // Tried again here because build may have run before there was a player record, in which case
    // it subscribed to nothing.
    showReputation();
    honorNeeded_->setMarkup(tr("honor_needed") + ": " + SecretaryTexts::honorNeeded(*candidate));  // Req.Repu.
    goldNeeded_->setMarkup(tr("gold_cost") + ": " + SecretaryTexts::goldNeeded(*candidate));       // Cost Gold
}

void WebSecretaryHireBar::showReputation() {
    const HumanInfoData* player = PlayerDataLocator::getInstance()->humanInfo;
    if (!player) return;
    // The window outlives a change of role, which brings a new record to follow.
    player->honor.changed.disconnect(this);
    // Since setData comes through here for each candidate, the disconnect above also keeps
    // handlers from piling up on the same record.
    player->honor.changed.connect(this, [this](s32 honor) { reputation_->setText(StringUtil::getMoneyString(honor)); });
    // The signal reports later changes only, so the present value has to be written once by hand.
    reputation_->setText(StringUtil::getMoneyString(player->honor));
}
