#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/contracts/SecretaryScreens.h"

class CultivationSheet;

/// Cultivation on the tablet. However it is closed, the secretary window comes back.
class WebSecretaryTrainPanel final : public BasePanel, public ISecretaryScreen {
public:
    static inline Weak<WebSecretaryTrainPanel> ins;
    WebSecretaryTrainPanel();

    void setData(const SecretaryData& secretary) override;

    Ref<Button> peiyangButton, tihuanButton;

private:
    void initPanel() override;

    Ref<CultivationSheet> sheet_;

protected:
    void didClose() override;
};
