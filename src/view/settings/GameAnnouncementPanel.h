#pragma once

#include "net/message/data/SettingsData.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"

class CommonPageNav;
class NoticeRow;
class ViewScrollHolder;

/// The notice board: the server's notices, four to a page. Every showing asks for them again.
class AnnouncementPanelBase : public BasePanel {
public:
    struct Look {
        const char* background;
        Size row;
        double rowStep;
        int textSize;
        bool turnsItsPage;  // a swipe that starts on a row's button turns the page
    };

    void show() override;
    void setData(const std::vector<AnnouncementInfoData>& notices);

protected:
    explicit AnnouncementPanelBase(Look&&) = delete;
    explicit AnnouncementPanelBase(const Look& look);
    ~AnnouncementPanelBase() override;
    virtual void initPager() = 0;
    /// A new list has come: fits the pager to it, and fills the page that it then shows.
    virtual void setPageCount(int count) = 0;
    /// Pages count from 0.
    void fillPage(int page);

    Ref<RowList<NoticeRow>> sheet_;  // of the four rows, which all pages share

private:
    void initPanel() final;
    Ref<NoticeRow> makeRow();
    void fillRow(NoticeRow& row, int position);

    const Look& look_;
    std::vector<AnnouncementInfoData> notices_;
    int page_ = 0;
};

/// Its pages are swiped.
class GameAnnouncementPanel final : public AnnouncementPanelBase {
public:
    GameAnnouncementPanel();

private:
    void initPager() override;
    void setPageCount(int count) override;
    void showPage(int page);

    Ref<ViewScrollHolder> pager_;
};

class WebGameAnnouncementPanel final : public AnnouncementPanelBase {
public:
    WebGameAnnouncementPanel();

private:
    void initPager() override;
    void setPageCount(int count) override;

    Ref<CommonPageNav> pager_;
};
