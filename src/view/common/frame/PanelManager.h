#pragma once

#include "platform/Signal.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/frame/Doorway.h"
#include "view/common/frame/ScreenRegistry.h"

/// Builds each panel on first use, keeps it for good, and tracks the one current panel and the one prompt panel.
/// A key that this tree does not register opens nothing and gives an empty `Ref`; `T` may be a contract.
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
    /// Builds it without showing it, as its contract or its class, never as a base of the frame's: nothing that it
    /// gives puts the window on the stage (`BasePanel::show`).
    template <class T>
    Ref<T> getPanelByType(PanelType key) {
        static_assert(!framesBase<T>, "a lookup hands out a window's contract or class, not BasePanel or Sprite");
        return cast<T>(panels_.get(key));
    }
    /// Whether the window is on the stage. Like a lookup, it builds the window where it is not built.
    bool shows(PanelType key) { return inShow(panels_.get(key)); }
    bool showsPrompt(PanelType key) { return inShow(prompts_.get(key)); }
    /// Builds it without showing it, like a lookup, to be read, as the tests and the benches read any screen; null for
    /// a key that this tree does not register.
    const BasePanel* panelToRead(PanelType key) { return panels_.get(key).get(); }
    const BasePanel* promptToRead(PanelType key) { return prompts_.get(key).get(); }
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
        static_assert(!framesBase<T>, "a lookup hands out a window's contract or class, not BasePanel or Sprite");
        return cast<T>(prompts_.get(key));
    }
    void closePromptPanel();

    /// The keys that this tree registers.
    std::vector<PanelType> registeredPanels() const { return panels_.keys(); }
    std::vector<PanelType> registeredPrompts() const { return prompts_.keys(); }

    /// Closes the prompt and the current panel for the client rather than the player, so that nothing they send at a
    /// close reaches the server: for another role, or once the server has closed the connection.
    void closeForTheClient();
    /// Closes the prompt and the current panel for the client, and clears every built panel but the prompts.
    void clearAllPanel();

    /// A panel or a prompt has been shown, as a rule by a tap on what may have shown a tooltip when it was pressed.
    Signal<> opened;

private:
    // Only a door shows a window (`Doorway`), and the frame's own `Screens`.
    friend class Doorway;
    friend class Screens;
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

    Panels panels_, prompts_;
    Ref<BasePanel> current_, prompt_;
    PanelType currentType_ = PanelType::NONE;
};
