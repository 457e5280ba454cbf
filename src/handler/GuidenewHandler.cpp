/*
 * Passes the phone tutorial's messages on to the single GuideManager, which holds the opened
 * functions, runs the guides and keeps the battle prompt's flag.
 */
#include "handler/GuidenewHandler.h"

#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "view/common/tutorial/GuideManager.h"

void GuidenewHandler::GC_GUIDE_NEW_FINISHED_GUIDE_LIST(const gc::GC_GUIDE_NEW_FINISHED_GUIDE_LIST& message) {
    GuideManager::getInstance()->setHasOpenFunc(message.functions);
}

void GuidenewHandler::GC_GUIDE_NEW_ADD_FINISHED_GUIDE(const gc::GC_GUIDE_NEW_ADD_FINISHED_GUIDE& message) {
    // Only the id is handed over here, while the full list above goes in as it came.
    GuideManager::getInstance()->addHasOpenFunc(message.function->id);
}

void GuidenewHandler::GC_GUIDE_NEW_SHOW_GUIDE(const gc::GC_GUIDE_NEW_SHOW_GUIDE& message) {
    // With showVip at 0 no guide starts, though the other handlers still work.
    if (GameConfig::showVip == 0) return;
    try {
        // Only std::invalid_argument is caught; any other exception passes on to the caller.
        GuideManager::getInstance()->startGuide(message.steps);
    } catch (const std::invalid_argument& unreadable) {
        logDebug("A guide that cannot be read is dropped: ", unreadable.what());
    }
}

void GuidenewHandler::GC_GUIDE_NEW_SHOW_STAR_TIPS(const gc::GC_GUIDE_NEW_SHOW_STAR_TIPS&) {
    GuideManager::getInstance()->hasBattlePrompt = true;
}
