#pragma once

#include "components/TapItem.h"
#include "view/common/frame/BasePanel.h"
#include "view/contracts/IQuestPanel.h"
#include "view/quest/QuestKind.h"

class Effect;
class NineSlice;
class QuestInfoPanel;
class QuestListPanel;
class TapBar;
class WebQuestInfo;
class WebQuestList;

/// The quest window: a tab of main quests and, from some level on, one of daily quests. It asks for nothing: the server
/// pushes the lists, and every redraw reads the model.
class QuestPanelBase : public BasePanel, public IQuestPanel {
public:
    struct Look {
        const char* background;
        int titleId;
        TabOptions tabs;
        Point tabsPlace;
        const char *selectedTab, *unselectedTab;
        int effectFrameTime;  // milliseconds
    };

    void refresh() override;
    void playSuccessEffect() override;

protected:
    explicit QuestPanelBase(Look&&) = delete;
    explicit QuestPanelBase(const Look& look) : BasePanel(PanelType::PANEL_MAIN_QUEST, false), look_(look) {}
    virtual void initContent() = 0;
    /// Fills the list with the quests of `tab_`.
    virtual void showTab() = 0;
    /// The end of `refresh` and of `playSuccessEffect`.
    virtual void updated();

    QuestKind tab_ = QuestKind::Main;

private:
    void initPanel() final;
    void tapHandler(int index);

    const Look& look_;
    Ref<TapBar> tabs_;
    Ref<Effect> effect_;
};

/// The list and the detail take turns.
class QuestMainPanel final : public QuestPanelBase {
public:
    static inline Weak<QuestMainPanel> ins;
    QuestMainPanel();

private:
    enum class View { List, Detail };

    void initContent() override;
    void showTab() override;
    void tapQuestItem(const QuestData* quest, QuestKind kind);
    void moveTween(View view);
    void endMove();

    View view_ = View::List;
    Ref<NineSlice> frame_;
    Ref<QuestListPanel> list_;
    Ref<QuestInfoPanel> detail_;
    Ref<Button> back_;
};

/// The list and the detail stand side by side.
class WebQuestPanel final : public QuestPanelBase {
public:
    static inline Weak<WebQuestPanel> ins;
    WebQuestPanel();

    Ref<WebQuestList> questList;

private:
    void initContent() override;
    void showTab() override;
    void updated() override;

    Ref<WebQuestInfo> detail_;
};
