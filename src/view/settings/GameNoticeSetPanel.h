#pragma once

#include "components/CheckBox.h"
#include "net/message/data/SpendingData.h"
#include "utils/TextUtils.h"
#include "view/common/lists/RowList.h"
#include "view/settings/SettingsWindow.h"

/// A check box for each kind of spending before which the server is to ask. The server keeps the choice.
class NoticeSetPanelBase : public SettingsPage {
public:
    struct Look {
        int hintId;
        Label hintLook;  // a plain field's, but for the tablet's size, where a line of 32 does not fit beside the box
        Point chooseAll;
        Rect hint, list;
        double rowStep;
    };

    void setData(const std::vector<ConsumeConfirmData>& settings);

protected:
    /// Asks for the kinds; until they come the rows stay as they were.
    void didShow() override;
    explicit NoticeSetPanelBase(Look&&) = delete;
    explicit NoticeSetPanelBase(const Look& look) : SettingsPage(PanelType::PANEL_GAME_NOTICE_SET), look_(look) {}

private:
    void initPanel() final;
    Ref<CheckBox> makeRow() { return CheckBox::create({.radio = false}, {this, &NoticeSetPanelBase::followRows}); }
    void fillRow(CheckBox& box, int position);
    void followRows();
    void tickAll(bool ticked);
    void saveChanged();
    void returnDefaultSet();

    const Look& look_;
    std::vector<ConsumeConfirmData> settings_;
    std::vector<bool> ticked_;  // by setting: the boxes of a window show only some
    Ref<CheckBox> chooseAll_;
    Ref<RowList<CheckBox>> rows_;
};

class GameNoticeSetPanel final : public NoticeSetPanelBase {
public:
    GameNoticeSetPanel();
};

class WebGameNoticeSetPanel final : public NoticeSetPanelBase {
public:
    WebGameNoticeSetPanel();
};
