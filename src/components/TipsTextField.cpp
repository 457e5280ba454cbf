/*
 * Shows a tooltip at the stage point of the touch: the text that was set, or the table's tip for
 * the stored id when that text is empty.
 */
#include "components/TipsTextField.h"

#include "components/TipsHost.h"

void TipsTextField::showTips(Event& event) {
    if (tipText_.empty()) return TipsHost::showDicTips(tipsId_, event.stagePoint);
    TipsHost::show({.markup = tipText_, .at = event.stagePoint, .width = tipsWidth});
}

Ref<TipsTextField> TextUtils::createTipsTextField(int tipsId, std::string_view text, const Label& label) {
    auto field = make<TipsTextField>(tipsId);
    setUp(field, text, label);
    field->setTouchable(true);
    return field;
}
