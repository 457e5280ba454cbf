#pragma once

#include "net/message/data/GuideStepInfoDataNew.h"
#include "platform/Geometry.h"

class Button;
class GuideMessageBox;
class GuidePen;

/// Draws a step of the phone's tutorial over the whole screen, in units of the 640-wide canvas.
class GuidePanelNew final : public Object {
public:
    static GuidePanelNew* getInstance() { return singleton<GuidePanelNew>(); }
    GuidePanelNew();

    /// The dimming, the pen and the message: a tap on any of them lands on this layer.
    Sprite* holder() const { return holder_; }
    void setHolder(Sprite* layer);
    /// The skip button and the lifted items.
    Sprite* tarHolder() const { return tarHolder_; }
    void setTarHolder(Sprite* layer);
    Sprite* frameHolder() const { return frameHolder_; }
    void setFrameHolder(Sprite* layer);

    void show() { setLayersVisible(true); }
    /// Also wipes the step, which the next guide would otherwise show while its own first step waits.
    void hide();
    /// Notes each item that it lifts in the step's `readdTargets`.
    void showStep(GuideStepInfoDataNew& step);
    /// Null before the first step.
    Button* skipButton() const { return skipButton_; }

private:
    void makeParts();
    void setLayersVisible(bool visible);
    void wipe();
    Rect drawTarget(const GuideStepInfoDataNew::Target& target, GuideStepInfoDataNew& step);
    void lift(Node* item, const Rect& area, GuideStepInfoDataNew& step);
    /// Hides, until the step goes, what the item's screen draws over it: the hole is there to show the item.
    void uncover(Node* item, const Rect& area);
    void hideOver(Node* node, const Rect& area);
    /// At the first of a few places clear of the HUD that also leaves the target and the screen's controls free.
    void placeSkipButton(const Rect& target, const Node* targetItem);
    void placePen(int style, const Rect& pointedAt);
    /// Beside what the step points at as its style asks, unless the box would leave the screen, meet the target or hide
    /// another control there.
    void placeMessage(int style, std::string_view markup, const Rect& pointedAt, const Rect& target,
                      const Node* targetItem);

    Ref<Sprite> holder_, tarHolder_, frameHolder_;
    Ref<Button> skipButton_;
    Ref<GuidePen> pen_;
    Ref<GuideMessageBox> message_;
    std::vector<Weak<Node>> uncovered_;
};
