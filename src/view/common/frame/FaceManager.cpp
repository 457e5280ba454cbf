#include "view/common/frame/FaceManager.h"

#include "net/base/TCPServer.h"
#include "view/common/frame/PanelManager.h"

void FaceManager::showFace(FaceType key, bool forward, bool immediate, ScreenKey backTo) {
    if (BaseFace::inMoving || !faces_.has(key)) return;
    const Ref<BaseFace> face = faces_.get(key);
    if (face != current_) {
        const Ref<BaseFace> last = std::exchange(current_, face);  // held until the new face has taken its place
        currentType_ = key;
        // The windows go first, and see this face as the current one. One that shows a face of its own as it goes
        // does not keep it: this face comes last and on top. A slide begun on the way wins, as any does.
        PanelManager::getInstance()->closeCurrentPanel();
        PanelManager::getInstance()->closePromptPanel();
        if (BaseFace::inMoving) return;
        current_ = face;
        currentType_ = key;
        switched.emit(key);
        forward ? face->forward(immediate) : face->backward(immediate);
    }
    face->setBackTo(backTo);
}

void FaceManager::lost(BaseFace& face) {
    const Ref<BaseFace> held = &face;
    if (current_ == held && !face.isShow() && BaseFace::inMoving) {
        // Taken off on its way in: the face before it stays, and is the current one again.
        current_ = BaseFace::stopComingIn();
        currentType_ = current_ ? current_->faceType() : FaceType::NONE;
        if (current_) switched.emit(currentType_);
        return;
    }
    if (!face.isShow()) return;  // the frame has let it go
    if (current_ == held) {
        current_ = nullptr;
        currentType_ = FaceType::NONE;
    }
    face.setIsShow(false);
    face.close();
}

void FaceManager::clearAllFace() {
    // For another role or a new connection, neither of which has asked for what a face asks as it clears.
    const TCPServer::Quiet quiet;
    for (const auto& [key, face] : faces_.built()) {
        face->clear();
        resetFace(key);
        if (following_.contains(key)) faces_.get(key);
    }
}
