#pragma once

namespace gc {
struct GC_OPEN_BOSSWAR_DLG;
}  // namespace gc

/// `PANEL_BOSS_BATTLE`
class IBossBattlePanel {
public:
    virtual ~IBossBattlePanel() = default;
    /// All 17 values of `GC_OPEN_BOSSWAR_DLG`.
    virtual void initPanelMsg(const gc::GC_OPEN_BOSSWAR_DLG& state) = 0;
};
