#include "view/common/frame/PanelManager.h"

#include "net/base/TCPServer.h"

void PanelManager::closeIfShown(const Ref<BasePanel>& panel) {
    if (panel && panel->inShow()) panel->close();
}

Ref<BasePanel> PanelManager::open(PanelType key) {
    if (!panels_.has(key)) return nullptr;
    if (current_ && current_->inShow() && current_ == panels_.find(key)) return current_;
    const Ref<BasePanel> previous = current_;
    closeIfShown(previous);
    // A window may open another as it closes, as cultivation goes back to the secretaries; the newer request wins,
    // else that one would stay open beneath, and no longer tracked.
    if (current_ != previous) closeIfShown(Ref(current_));
    const Ref<BasePanel> panel = current_ = panels_.get(key);
    currentType_ = key;
    panel->show();
    opened.emit();
    return panel;
}

void PanelManager::closeCurrentPanel() {
    closeIfShown(Ref(current_));
    current_ = nullptr;
    currentType_ = PanelType::NONE;
}

void PanelManager::hidePanel(PanelType key) {
    if (key == currentType_) closeCurrentPanel();
}

void PanelManager::closePanelByType(PanelType key) { closeIfShown(panels_.find(key)); }

Ref<BasePanel> PanelManager::openPrompt(PanelType key) {
    const Ref<BasePanel> panel = prompts_.get(key);
    if (!panel) return nullptr;
    prompt_ = panel;
    panel->show();
    opened.emit();
    return panel;
}

void PanelManager::lost(BasePanel& panel) {
    if (!panel.inShow()) return;  // it has closed itself, and is on its way off
    const Ref<BasePanel> held = &panel;
    if (current_ == held) {
        current_ = nullptr;
        currentType_ = PanelType::NONE;
    }
    if (prompt_ == held) prompt_ = nullptr;
    closeIfShown(held);
}

void PanelManager::closePromptPanel() { closeIfShown(std::exchange(prompt_, nullptr)); }

void PanelManager::closeForTheClient() {
    const TCPServer::Quiet quiet;
    closePromptPanel();
    closeCurrentPanel();
}

void PanelManager::clearAllPanel() {
    const TCPServer::Quiet quiet;
    closeForTheClient();
    for (const auto& [key, panel] : panels_.built()) {
        panel->clear();
        if (!panel->keepsTheRolesOwn()) continue;
        closeIfShown(panel);
        panels_.forget(key);
    }
}
