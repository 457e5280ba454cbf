#pragma once

#include <deque>
#include <optional>
#include <set>

#include "model/IModel.h"
#include "net/message/data/GuideStepInfoData.h"

struct OpenedFuncInfoData;

/// The values of `GuideStepInfoData::autoCommit`.
namespace GuideAutoCommit {
inline constexpr int tapAdvances = 0, sceneLit = 1, sceneOperable = 2, tapStays = 3;
}

struct ShownGuide {
    int tourGuideId = 0, guideTypeId = 0;
    std::deque<Ref<GuideStepInfoData>> guideStepList;  // the steps not yet taken
};

/// The step-by-step tutorial of the tablet and the web.
class GuideModelLocator final : public Model<GuideModelLocator> {
public:
    /// Leaves the current step as it is.
    void setCurrentShowGuide(int tourGuideId, int guideTypeId, const std::vector<Ref<GuideStepInfoData>>& steps = {});
    const std::optional<ShownGuide>& getCcurrentShowGuide() const { return guide_; }
    /// Takes the next step out of the guide and makes it the current one; after the last there is none.
    Ref<GuideStepInfoData> getCurrentShowGuideStep();
    /// The next step, left in place.
    Ref<GuideStepInfoData> getNextShowGuideStep() const;
    /// Leaves no current step and none to come.
    void endGuide();

    /// Whether a stage point lies in the current step's operation area or on the skip button.
    bool getClickCanOperationArea(int x, int y) const;
    /// The same, when a tap there also moves the guide on.
    bool getClickOperationArea(int x, int y) const;

    /// The functions whose guide is finished.
    void setHasOpenFunc(const std::vector<Ref<OpenedFuncInfoData>>& functions);
    void addHasOpenFunc(int functionId) { finished_.insert(functionId); }
    /// Asks the server for the function's guide unless it is finished.
    void checkAndSendGuide(int functionId) const;

    Ref<GuideStepInfoData> currentGuideStep;
    bool hasBattlePrompt = false;  // advice is to be shown after the next stage battle

private:
    std::optional<ShownGuide> guide_;
    std::set<int> finished_;
};
