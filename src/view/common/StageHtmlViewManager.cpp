/*
 * Makes the one shared web view at the first request; a kind set after that changes nothing.
 */
#include "view/common/StageHtmlViewManager.h"

namespace {

StageHtmlViewManager::Kind chosenKind = []() -> Ref<IStageHtmlView> { throwEmptyRef(); };

}  // namespace

void StageHtmlViewManager::setInstance(Kind kind) { chosenKind = kind; }

IStageHtmlView* StageHtmlViewManager::getInstance() {
    static const auto* view = new Ref<IStageHtmlView>(chosenKind());
    return *view;
}
