#pragma once

#include "view/common/frame/BasePanel.h"

class FormationSheet;

/// The formation editor on the tablet. Its openers ask the server; the window draws every answer, also while closed.
class WebBuzhenPanel final : public BasePanel {
public:
    static inline Weak<WebBuzhenPanel> ins;
    WebBuzhenPanel();

    Ref<FormationSheet> sheet;

private:
    void initPanel() override;
    void drawn(int placed);
    void restoreOrder();
};
