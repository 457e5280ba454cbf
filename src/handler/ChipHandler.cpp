/*
 * Forwards the answers about chips to the bus as whole messages and stores none of them. The
 * recipe book is the exception: it goes directly to its own window, which is brought up for it.
 */
#include "handler/ChipHandler.h"

#include "shell/LogManager.h"
#include "shell/events/ChipEvents.h"
#include "view/chips/IChipSkillBookPanel.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

void ChipHandler::GC_CHIP_EQUIP_BAG_ITEMS(const gc::GC_CHIP_EQUIP_BAG_ITEMS& message) {
    // Logs how many chips the message holds, not which ones.
    logDebug("ChipGCMessage==>GC_CHIP_EQUIP_BAG_ITEMS==>收到装备芯片背包的内容::镶嵌个数", message.chips.size());
    NResponder::dispatch(ApplicationCMD::CHIPS_IN_EQUIPMENT, message);
}

void ChipHandler::GC_SECTERY_CHIP_TIPS(const gc::GC_SECTERY_CHIP_TIPS& message) {
    NResponder::dispatch(ApplicationCMD::CHIPS_RECOMMENDED, message);
}

void ChipHandler::GC_CHIP_ITEM_COMPOSIT_SELECT(const gc::GC_CHIP_ITEM_COMPOSIT_SELECT& message) {
    NResponder::dispatch(ApplicationCMD::CHIP_SYNTHESIS_TERMS, message);
}

void ChipHandler::GC_CHIP_ITEM_BOOK(const gc::GC_CHIP_ITEM_BOOK& message) {
    // Without a window the recipes are lost, as neither a model nor a signal carries them.
    if (const auto book = Doors::shown<IChipSkillBookPanel>(PanelType::PANEL_CHIP_SKILL_BOOK))
        book->setData(message.groups);
}

void ChipHandler::GC_CHIP_ITEM_TRANSFORM_SELECT(const gc::GC_CHIP_ITEM_TRANSFORM_SELECT& message) {
    NResponder::dispatch(ApplicationCMD::CHIP_CONVERSION_TERMS, message);
}
