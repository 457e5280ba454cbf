#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/contracts/StaffScreens.h"

class SecretaryRows;
class TapBar;
class WebSecretaryBagInfo;
class WebSecretaryHireBar;
class WebSecretaryInfo;
struct SecretaryData;

/// The secretary window: the player's own on one tab and, once hiring has opened, the candidates on another.
class SecretaryPanelBase : public BasePanel, public ISecretaryPanel {
public:
    ~SecretaryPanelBase() override;

    void showMsgPanel(StaffPage page) override;
    void resetTabBar() override;
    void clear() override { listRefreshed = true; }
    /// The role's secretaries, and on the tablet the heritage's state and the shown one's certificate that it asks
    /// for as it is built: another role builds it anew, and it asks as at the first role's entry.
    bool keepsTheRolesOwn() const override { return true; }

    struct Look;

protected:
    SecretaryPanelBase();
    /// Selects the first tab, so it comes last.
    void addPages(const Look& look, SecretaryRows* owned, SecretaryRows* candidates);
    virtual void ownedTabTapped() { showMsgPanel(StaffPage::List); }

    Ref<TapBar> tabs_;
    Ref<SecretaryRows> owned_, candidates_;
};

class SecretaryPanel final : public SecretaryPanelBase {
public:
    static inline Weak<SecretaryPanel> ins;
    SecretaryPanel() { ins = this; }

    /// As a tap on the hire tab does.
    void showHirePanel() override;

private:
    void initPanel() override;
};

/// Shows the selected secretary or candidate beside the list, and on request the equipment over it.
class WebSecretaryPanel final : public SecretaryPanelBase {
public:
    static inline Weak<WebSecretaryPanel> ins;
    WebSecretaryPanel();
    ~WebSecretaryPanel() override;

    void showMsgPanel(StaffPage page) override;
    void refreshSecretaryData() override;
    void setSecretaryHireInfo(const SecretaryData* candidate);
    void hideSecretaryHireInfo();
    void showBagInfo(Long secretaryId);

private:
    void initPanel() override;
    void ownedTabTapped() override;
    void hideBag();

    Ref<WebSecretaryInfo> detail_;
    Ref<WebSecretaryHireBar> card_;
    Ref<WebSecretaryBagInfo> bag_;
};
