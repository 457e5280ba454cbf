#pragma once

#include <deque>
#include <set>
#include <string_view>
#include <vector>

#include "platform/Clock.h"

class Node;
struct Event;
struct GuideStepInfoDataNew;
struct OpenedFuncInfoData;

/// Plays the phone's guides, which the server scripts. A step's condition is what must happen before it is shown; the
/// step before stays on the screen meanwhile. So the last step only says when the guide ends.
class GuideManager final : public Object {
public:
    static GuideManager* getInstance() { return singleton<GuideManager>(); }
    GuideManager();

    // The functions (`MainFuncButtonType`) whose guides the server has marked finished.
    void setHasOpenFunc(const std::vector<Ref<OpenedFuncInfoData>>& finished);
    void addHasOpenFunc(int id) { finished_.insert(id); }
    bool getHasOpenFunc(int id) const { return finished_.contains(id); }
    /// Asks the server for the function's guide, unless that is finished.
    void checkAndSendGuide(int id) const;

    /// Queues the steps behind those of a running guide. Throws, and queues nothing, when the text is unreadable.
    void startGuide(std::string_view json);
    /// For a step whose targets have their items. One that a screen made itself stays until `skipCurrentGuide`.
    void showStep(GuideStepInfoDataNew* step);
    void skipCurrentGuide();

    /// The step that is due next; null when no guide runs.
    GuideStepInfoDataNew* currentGuideStep() const { return head_; }
    /// What may be touched while a guide runs; the stage stands for everything.
    std::vector<Node*> operTargets() const;

    /// The battle prompt is to follow the result of a campaign battle.
    bool hasBattlePrompt = false;

private:
    void nextStep();
    void endWait();
    void awaitCondition();
    void pollScreen();
    void endGuide();
    void putLiftedBack();
    void onStageClicked(Event& event);

    std::set<int> finished_;
    std::deque<Ref<GuideStepInfoDataNew>> steps_;
    Ref<GuideStepInfoDataNew> head_, shown_;
    TimerId delay_ = 0;
};
