#pragma once

#include <optional>

#include "platform/Signal.h"
#include "shell/touch/TouchContracts.h"

/// What the touch dispatch asks of the phone tutorial.
class IPhoneGuideGate {
public:
    virtual ~IPhoneGuideGate() = default;
    virtual bool hasCurrentStep() const = 0;
    /// The stage areas that may be touched during the step; none while the busy mask is shown.
    virtual std::vector<Rect> operableAreas() const = 0;
};

/// What the touch dispatch asks of the tablet tutorial.
class ITabletGuideGate {
public:
    /// The `autoCommit` values of a step that matter here.
    static constexpr int fullSceneLit = 1, fullSceneOperable = 2, limitedArea = 3;

    struct Step {
        int autoCommit = 0;
        bool completes = false, inArea = false;  // of a touch at the point that was asked about
        std::optional<int> nextAutoCommit;       // none on the last step
    };

    virtual ~ITabletGuideGate() = default;
    virtual std::optional<Step> currentStepAt(int x, int y) const = 0;
    // Each of these hides the tutorial panel and shows it again for what comes next.
    virtual void show() = 0;
    virtual void showFullSceneLight() = 0;
    virtual void showFullSceneOperate() = 0;
};

/// The frame tick, and the one router of touches: it finds what lies under the finger by the touch contracts, and on
/// "web" what the mouse comes over and leaves (`IMouseOver`, `IMouseOut`).
class GameHelper final : public Object {
public:
    static GameHelper* getInstance() { return singleton<GameHelper>(); }

    void init();

    Weak<IPhoneGuideGate> phoneGuide;
    Weak<ITabletGuideGate> tabletGuide;

    Signal<> figuresDue;  // each frame, after the stamp and before the cool-downs
    Signal<> menusDismissed;
    Signal<> tipsDismissed;

private:
    void tick();
    void onDown(Event& event);
    void onMove(Event& event);
    void onUp(Event& event);
    void onOver(Event& event);
    void onOut(Event& event);

    void pressComponent(Event& event);
    /// Whether the finger has gone too far from where it pressed for a tap; notes a swipe or a drag that did.
    bool strayedFromTap(Point point);
    /// Lets a swiped page go without turning it, when the touch has picked an item up.
    void settleSwipe();
    void endSwipe(Point point);
    bool inPhoneGuide() const;
    bool phoneGuideBlocks(Point stagePoint) const;
    bool tabletGuideAllows(Point stagePoint, bool releasing);

    // Held until the touch has paid them the calls that it owes, even when they leave the tree.
    Ref<IComponentTouch> component_;
    Ref<ISlip> swiped_;
    Ref<IDrag> dragged_;
    Weak<Node> hovered_;  // what was last told that the mouse came over it
    Point downPoint_, lastMovePoint_;
    s64 lastMoveTime_ = 0;
    bool sweptOrDragged_ = false;  // the touch went beyond a tap, swiping a page or dragging an item
    std::optional<s64> lastButtonRelease_;
};
