#pragma once

#include "platform/Signal.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/frame/Doorway.h"
#include "view/common/frame/ScreenRegistry.h"

/// Builds each panel on first use, keeps it for good (but for a window of the role's own, until another role enters),
/// and tracks the one current panel and the one prompt panel. A key that this tree does not register opens nothing and
/// gives an empty `Ref`; `T` may be a contract.
class PanelManager final : public Object {
public:
    static inline Weak<PanelManager> ins;
    static PanelManager* getInstance() { return singleton<PanelManager>(); }
    PanelManager() { ins = this; }

    template <class Panel>
    void registerPanel(PanelType key) {
        static_assert(!closesInPublic<Panel>, "a window closes itself: keep its close protected");
        panels_.add(key, &Panels::kindOf<Panel>);
    }
    template <class Panel>
    void registerPromptPanel(PanelType key) {
        static_assert(!closesInPublic<Panel>, "a window closes itself: keep its close protected");
        prompts_.add(key, &Panels::kindOf<Panel>);
    }

    bool isRegistered(PanelType key) const { return panels_.has(key); }
    /// Builds it without showing it, as its contract, never as a class that is a node: nothing that it gives puts the
    /// window on the stage.
    template <class T>
    Ref<T> getPanelByType(PanelType key) {
        static_assert(!isNode<T>, "a lookup hands out a window's contract, never a class that is a node");
        return cast<T>(panels_.get(key));
    }
    /// Whether the window is on the stage, as the frame staged it. A window that is not built does not show, and the
    /// question builds none.
    bool shows(PanelType key) const { return inShow(panels_.find(key)); }
    bool showsPrompt(PanelType key) const { return inShow(prompts_.find(key)); }
    /// Keeps its value when the panel closes itself.
    PanelType currentShowPanelType() const { return currentType_; }
    void closeCurrentPanel();
    /// `closeCurrentPanel`, when this is the current key.
    void hidePanel(PanelType key);
    /// Leaves `currentShowPanelType` as it is.
    void closePanelByType(PanelType key);

    /// Shows it over everything, and gives it for its data as `T`, its contract (`handOut`): the one call that opens a
    /// prompt. An earlier prompt panel that is still shown stays on the screen.
    void showPromptPanel(PanelType key) { openPrompt(key); }
    template <class T>
    Ref<T> showPromptPanel(PanelType key) {
        handOut<T>();
        return cast<T>(openPrompt(key));
    }
    template <class T>
    Ref<T> getPromptPanelByType(PanelType key) {
        static_assert(!isNode<T>, "a lookup hands out a window's contract, never a class that is a node");
        return cast<T>(prompts_.get(key));
    }
    void closePromptPanel();

    /// The keys that this tree registers.
    std::vector<PanelType> registeredPanels() const { return panels_.keys(); }
    std::vector<PanelType> registeredPrompts() const { return prompts_.keys(); }

    /// Closes the prompt and the current panel for the client rather than the player, so that nothing they send at a
    /// close reaches the server: for another role, or once the server has closed the connection.
    void closeForTheClient();
    /// Closes the prompt and the current panel for the client, and clears every built panel but the prompts; lets go
    /// of those that keep the last role's own data, which their next opening or lookup builds anew.
    void clearAllPanel();

    /// A panel or a prompt has been shown, as a rule by a tap on what may have shown a tooltip when it was pressed.
    Signal<> opened;

private:
    // Only a door shows a window (`Doorway`), and the frame's own `Screens`.
    friend class Doorway;
    friend class Screens;
    friend class StageWatch;
    // What the tests and the benches read of a window beyond its contract (`tests/support/ScreenProbe.h`).
    friend class ScreenProbe;
    /// Closes the current panel first, unless it is this one.
    template <class T = BasePanel>
    Ref<T> showPanel(PanelType key) {
        return cast<T>(open(key));
    }

    using Panels = ScreenRegistry<PanelType, BasePanel>;
    static void closeIfShown(const Ref<BasePanel>& panel);
    static bool inShow(const Ref<BasePanel>& panel) { return panel && panel->inShow(); }
    Ref<BasePanel> open(PanelType key);
    Ref<BasePanel> openPrompt(PanelType key);
    /// The window has left its layer by another way than the frame's while it showed: it is closed as the frame closes
    /// it, and is no longer the current window or the prompt.
    void lost(BasePanel& panel);

    Panels panels_, prompts_;
    Ref<BasePanel> current_, prompt_;
    PanelType currentType_ = PanelType::NONE;
};
