#pragma once

#include <array>
#include <optional>

#include "view/common/frame/BasePanel.h"

class Effect;
class FrameStopEffect;

/// The frame of the windows that end a battle of several players: a stretched background, the outcome's effect with
/// fireworks after a win, Replay and OK. A press anywhere but on a button closes it, unless a tutorial step holds the
/// stage. Each feature's window adds what the players won, where closing leads and what Replay asks for.
class BattleOutcomePanel : public BasePanel {
public:
    struct Look {
        const char* background;
        Rect grid;  // of the stretched frame
        Size size;
        Point winEffect, loseEffect;
        std::array<Point, 3> fireworks;
        const char* buttonSkin;
        Point replay, ok;
        Color buttonInk;  // of the labels, at the buttons' own size
        /// Whether a tutorial step keeps a press of the stage from closing the window.
        bool (*tutorialHoldsStage)();
        /// What the cup and the heart fill, from their places; none: their frames' own size.
        std::optional<Rect> winPicture = {}, losePicture = {};

        /// The frames of the phone and of the tablet; a window that is narrower on the phone derives its own.
        static const Look phone, tablet;
    };

    /// A step of the phone's tutorial that waits for a press of the stage.
    static bool stageStepRuns();
    /// Any step of the tablet's tutorial.
    static bool anyStepRuns();

    /// Closes the window and leads nowhere, as for a replay.
    void hideWithoutReturn();

    Ref<Button> okBtn, replayBtn;

protected:
    void didShow() override;
    void willClose() override;
    void didClose() override;
    BattleOutcomePanel(PanelType, Look&&) = delete;
    BattleOutcomePanel(PanelType type, const Look& frame);

    /// What the feature shows on the frame, made after the background and the buttons; it adds the buttons over it
    /// (`addButtons`) when they are to show.
    virtual void initContent() = 0;
    /// Puts Replay and OK over what the window shows.
    void addButtons();
    /// Plays the outcome's effect, and the fireworks once a win's has played.
    void playOutcome(bool won);
    /// Where a shown window leads once it is closed.
    virtual void leave() = 0;
    /// Whether Replay only closes.
    virtual bool replayCloses() const { return false; }
    /// Asks for the replay, once the window is hidden.
    virtual void replayed() = 0;

private:
    void initPanel() final;
    void replay();
    void stageTouched(Event& event);
    void stopListening();
    void disposeEffects();
    void startFireworks();

    const Look& frame_;
    Ref<FrameStopEffect> resultEffect_;
    std::array<Ref<Effect>, 3> fireworks_;
    // A hide without return leads nowhere; any other close of a shown window leads on (`leave`).
    bool withoutReturn_ = false, leaves_ = false;
};
