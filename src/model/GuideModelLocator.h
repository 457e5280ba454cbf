#pragma once

#include <deque>
#include <optional>
#include <set>

#include "model/IModel.h"
#include "net/message/data/GuideStepInfoData.h"
#include "platform/Held.h"

struct OpenedFuncInfoData;

/// The values of `GuideStepInfoData::autoCommit`.
namespace GuideAutoCommit {
inline constexpr int tapAdvances = 0, sceneLit = 1, sceneOperable = 2, tapStays = 3;
}

struct ShownGuide {
    int tourGuideId = 0, guideTypeId = 0;
    std::deque<Held<GuideStepInfoData>> guideStepList;  // the steps not yet taken
};

/// The step-by-step tutorial of the tablet and the web.
class GuideModelLocator final : public Model<GuideModelLocator> {
public:
    /// Leaves the current step as it is.
    void setCurrentShowGuide(int tourGuideId, int guideTypeId, const std::vector<Ref<GuideStepInfoData>>& steps = {});
    const std::optional<ShownGuide>& getCcurrentShowGuide() const { return guide_; }
    /// The tutorial window's step through the guide: takes the next step out of the guide and makes it the current
    /// one; after the last there is none.
    Ref<GuideStepInfoData> takeNextGuideStep();
    /// The next step, left in place.
    Ref<const GuideStepInfoData> getNextShowGuideStep() const;
    /// The tutorial window's end of the guide, skipped or done: leaves no current step and none to come.
    void endGuide();

    /// Whether a stage point lies in the current step's operation area or on the skip button.
    bool getClickCanOperationArea(int x, int y) const;
    /// The same, when a tap there also moves the guide on.
    bool getClickOperationArea(int x, int y) const;

    /// The functions whose guide is finished.
    void setHasOpenFunc(const std::vector<Ref<OpenedFuncInfoData>>& functions);
    void addHasOpenFunc(int functionId) { finished_.insert(functionId); }
    /// Whether the function's guide is finished: the tutorial asks the server for it otherwise.
    bool isGuideFinished(int functionId) const { return finished_.contains(functionId); }

    Ref<const GuideStepInfoData> currentGuideStep() const { return step_; }
    /// Makes the step the current one, as the tutorial window's step does.
    void showStep(Ref<GuideStepInfoData> step) { step_ = std::move(step); }

    /// The server's advice to be shown after the next stage battle, until the player has read it.
    void adviseAfterNextBattle() { battlePrompt_ = true; }
    bool hasBattlePrompt() const { return battlePrompt_; }
    /// The player's "got it", or the way the advice leads: it is read.
    void chooseBattlePromptRead() { battlePrompt_ = false; }

    /// What the tutorial window keeps here as it steps through the guide, and the battle advice as the player reads
    /// it, each defined beside its screen (`view/common/tutorial/GuideSteps.h`, `view/battle/BattlePromptChoice.h`).
    class Steps;
    class BattlePromptChoice;

private:
    // The guide and its current step, which the tutorial window takes on, and the advice, which the player reads.
    std::optional<ShownGuide> guide_;
    Held<GuideStepInfoData> step_;
    bool battlePrompt_ = false;
    std::set<int> finished_;
};
