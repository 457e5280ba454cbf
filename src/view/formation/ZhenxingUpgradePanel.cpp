#include "view/formation/ZhenxingUpgradePanel.h"

#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/MessageType.h"
#include "net/message/c2s/ArrayCGMessage.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/events/FormationEvents.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"

namespace {

struct Look {
    double left, width;
    double fieldWidth;  // of the effect and the conditions, whose few words end well within it
    double top;         // below the top of the content
    double captionHeight, effectHeight, termsHeight;
    TextStyle::TextSize size;
};
constexpr Look phoneLook{.left = 60,
                         .width = 380,
                         .fieldWidth = 380,
                         .top = 40,
                         .captionHeight = 36,
                         .effectHeight = 40,
                         .termsHeight = 72,
                         .size = 24};
constexpr Look tabletLook{.left = 24,
                          .width = 232,
                          .fieldWidth = 490,
                          .top = 30,
                          .captionHeight = 20,
                          .effectHeight = 22,
                          .termsHeight = 40,
                          .size = TextStyle::WEB_INFO_TEXT_SIZE};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr int effectCaption = 586, termsCaption = 278;  // New Effect, Req.
constexpr int effectText = 273, termsText = 421;        // Lv{0}, {1} Mem.; 1.Company reaches Lv{0}...
constexpr const char* colon = "：";

}  // namespace

void ZhenxingUpgradeBase::initContent() {
    const Look& at = look();
    const Label caption{.size = at.size(), .color = 0xFFD24A};
    const Label body{.size = at.size(), .color = 0xFFFFFF, .multiline = true, .leading = 4};
    double y = contentTop() + at.top;
    addLabel(this, Joins::caption(tr(effectCaption), colon), {at.left, y, at.width, at.captionHeight},
             caption);  // New Effect
    y += at.captionHeight;
    effect_ = addLabel(this, "", {at.left, y, at.fieldWidth, at.effectHeight}, body);
    y += at.effectHeight;
    addLabel(this, Joins::caption(tr(termsCaption), colon), {at.left, y, at.width, at.captionHeight}, caption);  // Req.
    y += at.captionHeight;
    terms_ = addLabel(this, "", {at.left, y, at.fieldWidth, at.termsHeight}, body);
}

/// The fields reach past the picture and draw their words whole; a tap beside the picture is none of the prompt's, so
/// that only the picture closes it.
void ZhenxingUpgradeBase::tapItem(Event& event) {
    if (childAt(0)->boundsIn(this).contains(globalToLocal(event.stagePoint))) PromptPanel::tapItem(event);
}

void ZhenxingUpgradeBase::setData(int formationId, int nextLevel, int members, int companyLevel, int practice) {
    formationId_ = formationId;
    effect_->setText(StringUtil::format(tr(effectText), nextLevel, members));    // Lv{0}, {1} Mem.
    terms_->setText(StringUtil::format(tr(termsText), companyLevel, practice));  // 1.Company reaches Lv{0}...
}

void ZhenxingUpgradeBase::onOk() {
    ArrayCGMessage::CG_UPGRADE_ARRAY(formationId_);
    close();
    MaskLoading::awaitReply(MaskLoadingType::BUZHEN_INIT_DATA_PROGRESS, {MessageType::GC_SHOW_ARRAY_PANEL});
}
