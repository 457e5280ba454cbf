#pragma once

#include <array>

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Button;
class GuideArrow;
class GuideTalkPanel;
struct GuideStepInfoData;

/// Draws the tablet's guide, whose steps `GuideModelLocator` holds. Touches pass through the dimming: it is the touch
/// dispatch that filters them and completes a step.
class GuidePanel final : public Sprite, public IStop {
public:
    /// A layer above the screens that takes no touches itself.
    static inline Weak<Sprite> holder;

    static GuidePanel* getInstance() { return singleton<GuidePanel>(); }
    /// Drops the guide, and hides the overlay if there has ever been one.
    static void reset();
    /// Asks the server for the function's guide, unless that is finished.
    static void checkAndSendGuide(int functionId);
    GuidePanel();

    /// Takes the next step and draws it; with none left, ends the guide.
    void show();
    void hide();
    // Both leave only the skip button, until a screen moves the guide on with `hide` and `show`.
    void showFullSceneLight();
    void showFullSceneOperate() { showFullSceneLight(); }
    void drawFullSceneLight();
    void drawFullSceneOperate() { drawFullSceneLight(); }

private:
    void build() override;
    void drawDimming(const GuideStepInfoData& step);
    void drawArrow(const GuideStepInfoData& step);
    void say(GuideTalkPanel& box, bool wanted, int style, const std::string& text, Point place,
             const GuideStepInfoData& step);
    void putOnTop();
    void skip();

    static inline Weak<GuidePanel> made_;
    Ref<Sprite> dimming_, upper_;
    Ref<Button> skipButton_;
    std::array<Ref<GuideTalkPanel>, 2> talks_;
    Ref<GuideArrow> arrow_;
};
