#pragma once

#include "net/message/data/SettingsData.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/RowPager.h"

class NoticeRow;

/// The notice board: the server's notices, four to a page. Every showing asks for them again.
class AnnouncementPanelBase : public BasePanel {
public:
    struct Look {
        const char* background;
        Size row;
        double rowStep;
        int textSize;
        bool turnsItsPage;      // a swipe that starts on a row's button turns the page
        bool blankBeforeFirst;  // until the first notices, a page of empty rows with their buttons
        HeldRowPager::Look pages;
        Point pagesAt;
    };

    void setData(const std::vector<AnnouncementInfoData>& notices);

protected:
    void didShow() override;
    explicit AnnouncementPanelBase(Look&&) = delete;
    explicit AnnouncementPanelBase(const Look& look);
    ~AnnouncementPanelBase() override;

private:
    void initPanel() final;
    Ref<NoticeRow> makeRow();
    void fillRow(NoticeRow& row, int position);

    const Look& look_;
    std::vector<AnnouncementInfoData> notices_;
    Ref<RowList<NoticeRow>> sheet_;  // of the four rows, which all pages share
    Ref<HeldRowPager> pages_;
};

/// Its pages are swiped.
class GameAnnouncementPanel final : public AnnouncementPanelBase {
public:
    GameAnnouncementPanel();
};

class WebGameAnnouncementPanel final : public AnnouncementPanelBase {
public:
    WebGameAnnouncementPanel();
};
