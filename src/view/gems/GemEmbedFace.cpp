/*
 * Wraps the phone's inlay view in a face with title and back button, and passes the equipment
 * refresh event on to the view's reselect.
 */
#include "view/gems/GemEmbedFace.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "shell/GameConfig.h"
#include "shell/events/BagEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"

void GemEmbedFace::initFace() {
    initBg();
    setTitle(tr("gem_embed"));  // Inlay Gem
    view_ = add(make<PhoneGemEmbedView>());
    showBackBtn({this, &GemEmbedFace::goBack})->setPosition(23, 860);
    GameConfig::resetRect(this);
    showFaceUpDown();
    NResponder::add(ApplicationCMD::REFURESH_SEC_EQUIP_GEM, view_.get(), &GemEmbedView::reselect);
}

void GemEmbedFace::afterShow() {
    BaseFace::afterShow();
    initBg();
}

void GemEmbedFace::didEnter(bool forward) {
    // Only a forward entry reloads; otherwise the view keeps its state.
    if (forward) view_->refresh();
}

void GemEmbedFace::goBack() {
    Doors::home();
    disposePanelCenterBg();
}
