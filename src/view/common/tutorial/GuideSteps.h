#pragma once

#include "model/GuideModelLocator.h"
#include "platform/Ref.h"

/// What the tablet tutorial's window keeps in the guide's model as it steps through the guide.
class GuideModelLocator::Steps {
public:
    Ref<GuideStepInfoData> takeNextGuideStep() { return instance()->takeNextGuideStep(); }
    void endGuide() { instance()->endGuide(); }

private:
    friend class GuidePanel;
    Steps() = default;
};
