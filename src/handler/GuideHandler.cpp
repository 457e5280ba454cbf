/*
 * Records opened functions and the current guide in the guide model, and shows the guide panel.
 */
#include "handler/GuideHandler.h"

#include "model/GuideModelLocator.h"
#include "model/ModelWriter.h"
#include "shell/GameConfig.h"
#include "view/common/tutorial/GuidePanel.h"

void GuideHandler::GC_FINISHED_GUIDE_LIST(const gc::GC_FINISHED_GUIDE_LIST& message) {
    GuideModelLocator::edit(ModelWriter())->setHasOpenFunc(message.functions);
}

void GuideHandler::GC_ADD_FINISHED_GUIDE(const gc::GC_ADD_FINISHED_GUIDE& message) {
    GuideModelLocator::edit(ModelWriter())->addHasOpenFunc(message.function->id);
}

void GuideHandler::GC_SHOW_GUIDE(const gc::GC_SHOW_GUIDE& message) {
    // With showVip at 0 the guide is neither stored nor shown.
    if (GameConfig::showVip == 0) return;
    // The steps are stored before show(), which is given none.
    GuideModelLocator::edit(ModelWriter())
        ->setCurrentShowGuide(message.tourGuideId, message.guideTypeId, message.steps);
    GuidePanel::getInstance()->show();
}

void GuideHandler::GC_SHOW_STAR_TIPS(const gc::GC_SHOW_STAR_TIPS&) {
    // Shows nothing now; the advice is left to the model.
    GuideModelLocator::edit(ModelWriter())->adviseAfterNextBattle();
}
