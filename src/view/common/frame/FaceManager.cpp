#include "view/common/frame/FaceManager.h"

#include "view/common/frame/MaskLoading.h"

void FaceManager::showFace(FaceType key, bool forward, bool immediate, int backToFace) {
    if (BaseFace::inMoving || !faces_.has(key)) return;
    if (!isFaceHadInited(key)) MaskLoading::show(MaskLoadingType::FACE_INIT_PROGRESS);
    const Ref<BaseFace> face = faces_.get(key);
    if (face != current_) {
        const Ref<BaseFace> last = std::exchange(current_, face);  // held until the new face has taken its place
        currentType_ = key;
        MaskLoading::hide(MaskLoadingType::FACE_INIT_PROGRESS);
        switched.emit(key);
        forward ? face->forward(immediate) : face->backward(immediate);
    }
    face->setBackToFace(backToFace);
}

void FaceManager::clearAllFace() {
    for (const auto& [key, face] : faces_.built()) {
        face->clear();
        resetFace(key);
    }
}
