#include "view/tvtwar/KuaFu3v3CreateTeamPanel.h"

#include "components/Button.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/SummitpkCGMessage.h"
#include "platform/text/InputField.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    const char *background, *nameGround, *buttonSkin;
    Rect caption, name, cost, desc;
    Point cancel, confirm;
    int textSize;
    int labelSize;  // of the caption, cost and description: a plain field's 32 where "Team" holds before the input
};
const Look phoneLook{
    .background = "panel522_442Bg",
    .nameGround = "minggeItemName",
    .buttonSkin = "huhangstartbtn",
    .caption = {60, 116, 100, 44},
    .name = {170, 116, 280, 44},
    .cost = {60, 186, 400, 40},
    .desc = {60, 234, 400, 108},
    .cancel = {100, 350},
    .confirm = {296, 350},
    .textSize = 24,
    .labelSize = 32,
};
const Look tabletLook{
    .background = "web308_314PanelBg",
    .nameGround = "webNameBg",
    .buttonSkin = "webButtonRed",
    .caption = {30, 70, 60, 24},
    .name = {92, 66, 180, 30},
    .cost = {30, 116, 250, 22},
    .desc = {30, 146, 250, 90},
    .cancel = {60, 256},
    .confirm = {170, 256},
    .textSize = 14,
    .labelSize = 14,
};
/// Both trees build the same window.
const Look& look() { return pickByTree(phoneLook, tabletLook); }

// Refused as they are typed: the space and the punctuation of both alphabets, quoted for `InputField::allowed`.
constexpr const char* refused = "^ !@#$%\\^&*()\\-_=+{}[]|;:'<>?/,.\"。；‘“：？》《";

}  // namespace

void KuaFu3v3CreateTeamPanelBase::initPanel() {
    const Look& at = look();
    initBackground(at.background);
    setTitle(tr(20212));  // Create team
    showCloseBtn();
    // Plain fields, on the light ground of the window in both trees.
    addLabel(this, tr(20213), at.caption, {.size = at.labelSize});  // Team
    addFrame(this, at.nameGround, at.name);
    mInputTxt = add(make<InputField>(), at.name.topLeft() + Point{8, (at.name.height - at.textSize * 1.4) / 2});
    mInputTxt->setSize(at.name.width - 16, at.textSize * 1.4);
    mInputTxt->setDefaultFormat({.size = double(at.textSize), .color = 0xFFFFFF});
    mInputTxt->maxChars = NAME_LENGTH;
    mInputTxt->allowed = refused;
    mCostTxt = addLabel(this, "", at.cost, {.size = at.labelSize});
    mDescTxt = addLabel(this, "", at.desc, {.size = at.labelSize, .multiline = true});
    const ButtonOptions button{.skin = at.buttonSkin};
    cancel = add(Button::create(tr(20214), {this, [this] { close(); }}, button), at.cancel);  // Cancel
    confirm = add(Button::create(tr(20215), {this, &KuaFu3v3CreateTeamPanelBase::create}, button),
                  at.confirm);  // Confirm
}

void KuaFu3v3CreateTeamPanelBase::setCreateData(const KuaFuCreateTeamData& data) {
    if (!data.cost.empty()) {
        const KuaFuMoney& first = data.cost.front();
        mCostTxt->setText(tr(20216) +
                          StringUtil::format(tr("joined_words"), first.num,
                                             StringUtil::getMoneyTypeName(first.currencyMoneyType)));  // Cost, {0} {1}
    }
    mDescTxt->setText(data.desc);
}

/// The name goes as typed; only an empty one is held back.
void KuaFu3v3CreateTeamPanelBase::create() {
    const std::string name = mInputTxt->text();
    if (name.empty()) return;
    SummitpkCGMessage::CG_SUMMIT_CREATE_TEAM(name);
    close();
}

void KuaFu3v3CreateTeamPanelBase::didClose() {
    if (mInputTxt) mInputTxt->setText("");
}
