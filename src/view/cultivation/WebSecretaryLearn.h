/*
 * Declares a window with the same ISecretaryLearn contract as the phone's face, so callers need
 * not know which of the two is open.
 */
#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/contracts/StaffScreens.h"

class LearnBoard;

/// The tablet's training window.
class WebSecretaryLearn final : public BasePanel, public ISecretaryLearn {
public:
    static inline Weak<WebSecretaryLearn> ins;
    WebSecretaryLearn() : BasePanel(PanelType::PANEL_SECRETARY_LEARN, false) { ins = this; }

    void updateData() override;
    void clear() override;

private:
    void initPanel() override;

    Ref<LearnBoard> board_;
};
