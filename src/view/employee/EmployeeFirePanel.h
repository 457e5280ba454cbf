/*
 * Declares the dismissal prompt: a base with the shared behaviour and two subclasses that supply
 * only a layout.
 */
#pragma once

#include "components/DeviceLook.h"
#include "shell/Long.h"
#include "utils/TextStyle.h"
#include "view/common/prompts/PromptPanel.h"
#include "view/employee/IFirePrompt.h"

struct EmployeeModel;

/// Asks before an employee is fired, and names the compensation.
class FirePromptBase : public PromptPanel, public IFirePrompt {
public:
    void setData(const EmployeeModel& employee) override;

    struct Look {
        TextStyle::TextSize textSize;
        Rect question, name, compensation;
    };

protected:
    FirePromptBase() : PromptPanel(PanelType::PANEL_EMPLOYEE_FIRE, true) {}
    // Creates the labels that setData() writes to, so a subclass has to call it from
    // initContent().
    void layOut(const Look& look);

private:
    void onOk() override;
    void onCancel() override;

    // Copied from the model, so the answer does not depend on the model living on.
    Long employeeId_;
    Ref<TextField> name_, compensation_;
};

class EmployeeFirePanel final : public FirePromptBase {
    void initContent() override;
};

class WebEmployeeFirePanel final : public FirePromptBase {
    void initContent() override;
};
