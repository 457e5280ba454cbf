/*
 * Declares a face that other code can use as an ISecretaryLearn or reach through `ins`, which is
 * weak and so does not keep it alive.
 */
#pragma once

#include "view/common/frame/BaseFace.h"
#include "view/contracts/StaffScreens.h"

class LearnBoard;

/// The phone's training screen.
class SecretaryLearnFace final : public BaseFace, public ISecretaryLearn {
public:
    static inline Weak<SecretaryLearnFace> ins;
    SecretaryLearnFace() : BaseFace(FaceType::FACE_SECRETARY_LEARN) { ins = this; }

    void updateData() override;
    void clear() override;

private:
    void initFace() override;
    void afterShow() override;
    void goBack();

    Ref<LearnBoard> board_;
};
