/*
 * Draws the area where a gem is dropped to sell it, and reports the drop. Both variants pass their
 * measurements to one layOut; touchUp hands the item held by the cursor to the dropped callback,
 * and the owner does the selling.
 */
#include "view/gems/SellGemRect.h"

#include "components/DeviceLook.h"
#include "components/TipsHost.h"
#include "lang/Texts.h"
#include "shell/touch/CursorManager.h"
#include "utils/ColorUtil.h"
#include "utils/FilterUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/items/Item.h"
#include "view/common/tips/TipsType.h"

void SellGemRect::build() { layOut("employeeModelBg", {250, 65}, 24, 19, 200); }
void WebSellGemRect::build() { layOut("webEmployeeBarBg", {147, 68}, deviceLook().text.content, 26, 130); }

void WebSellGemRect::mouseOver(Event&) { setFilters({FilterUtil::getButtonBrightnessFilter()}); }

void SellGemRectBase::layOut(const char* frame, Size size, int textSize, double textTop, int tipWidth) {
    tipWidth_ = tipWidth;
    addFrame(this, frame, {0, 0, size.width, size.height});
    // Label height in proportion to the text: size 24 gives a height of 36.
    const double lineHeight = textSize * 1.5;
    addLabel(this, tr("tuo_ru_sell_gem"),  // Drag to sell
             {0, textTop, size.width, lineHeight},
             {.size = textSize, .color = ColorUtil::RGB_BROWN, .align = Align::Center, .bold = true});
}

void SellGemRectBase::touchUp(Event&) {
    // No item on the cursor means that nothing was being dragged, so a plain click does not sell.
    if (const IItem* dragged = CursorManager::getInstance()->item) dropped(*dragged);
}

void SellGemRectBase::showTips(Event& event) {
    TipsHost::showDicTips(TipsType::GEM_EMBEND_SELL_GEM_TIP, event.stagePoint, tipWidth_);
}
