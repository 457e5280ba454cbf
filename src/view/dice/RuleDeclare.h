#pragma once

#include <string>

#include "view/common/frame/BasePanel.h"
#include "view/dice/IRuleDeclare.h"

class Scroller;
class TextField;

/// The dice board's rules on the phones: the server's text in a scrolling area.
class RuleDeclare final : public BasePanel, public IRuleDeclare {
public:
    RuleDeclare() : BasePanel(PanelType::PANEL_CHUANG_GUAN_RULE, false) {}
    void showRoles(const std::string& rules) override;
    TextField* text() const { return text_; }

private:
    void initPanel() override;

    Ref<TextField> text_;
    Ref<Scroller> scroller_;
};
