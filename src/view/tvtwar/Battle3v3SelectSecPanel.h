#pragma once

#include "shell/Long.h"
#include "view/common/frame/BasePanel.h"
#include "view/tvtwar/ISelectSecPanel.h"
#include "view/tvtwar/SelectItem.h"

/// The choice of the main and the minor secretary that the player brings into a 3v3 team. The two columns never
/// offer the same secretary; the close button closes and sends both picks, whether they changed or not.
class SelectSecPanelBase : public BasePanel, public ISelectSecPanel {
public:
    struct Look {
        const char* background;
        const char* groundPicture;
        Rect ground;  // behind both columns
        Point main, minor;
        SelectItem::Look column;
    };

    void setPanelData(Long mainId, Long minorId) override;

    Ref<SelectItem> mMainSecItem, mFuSecItem;

protected:
    SelectSecPanelBase(PanelType key, Look&&) = delete;
    SelectSecPanelBase(PanelType key, const Look& look) : BasePanel(key, false), look_(look) {}
    virtual void send(Long mainId, Long minorId) = 0;

private:
    void initPanel() final;
    void closeAndSend();

    const Look& look_;
};

/// `PANEL_3V3_SELECT_SEC`, which the team's own choice fills.
class Battle3v3SelectSecPanelBase : public SelectSecPanelBase {
protected:
    using SelectSecPanelBase::SelectSecPanelBase;
    void send(Long mainId, Long minorId) override;
};

class Battle3v3SelectSecPanel final : public Battle3v3SelectSecPanelBase {
public:
    Battle3v3SelectSecPanel();
};

class WebBattle3v3SelectSecPanel final : public Battle3v3SelectSecPanelBase {
public:
    WebBattle3v3SelectSecPanel();
};

/// `PANEL_KUA_FU_3V3_SELECT_SEC`, the cross-server team's choice.
class KuaFu3v3SelectSecPanelBase : public SelectSecPanelBase {
protected:
    using SelectSecPanelBase::SelectSecPanelBase;
    void send(Long mainId, Long minorId) override;
};

class KuaFu3v3SelectSecPanel final : public KuaFu3v3SelectSecPanelBase {
public:
    KuaFu3v3SelectSecPanel();
};

class WebKuaFu3v3SecSePanel final : public KuaFu3v3SelectSecPanelBase {
public:
    WebKuaFu3v3SecSePanel();
};
