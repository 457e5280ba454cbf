#pragma once

#include "net/message/s2c/FlowersGCMessage.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/friends/FlowerTotal.h"

class CommonPageNav;
class GameImage;
class RecordsItem;
class TipsTextField;
class ViewScrollHolder;

/// The flowers that the player has received: the total and its top giver, the way to the flower ranking and the
/// gifts, a page at a time from the server. Its close leads back to the friends window.
class FlowersRecordsBase : public BasePanel {
public:
    struct Look {
        const char *background, *ground;  // the window's picture, the dark ground of its texts
        Rect groundBox;
        FlowerTotal::Look head;
        RowLook rows;
        Point pages;  // the strip or the rows
        Size page;    // the phone's page
        double slipWidth;
        Point nav;  // the tablet's navigator
        int textSize;
    };

    void showPanelMsg(const gc::GC_OPEN_FLOWERSLOGPANAL& head);

    RowList<RecordsItem>* rows() const { return rows_; }
    TipsTextField* total() const { return total_; }

protected:
    explicit FlowersRecordsBase(const Look& look) : BasePanel(PanelType::PANEL_FLOWER_RECORDS, false), look_(look) {}
    explicit FlowersRecordsBase(Look&&) = delete;

    /// Where the rows go, and what the pager shows, for a page of the server's.
    virtual void addPager() = 0;
    virtual void place(const gc::GC_FLOWERS_LOGPAGES& page) = 0;

    const Look& look_;
    Ref<RowList<RecordsItem>> rows_;

private:
    void initPanel() final;
    void setData(const gc::GC_FLOWERS_LOGPAGES& page);

    Ref<GameImage> flowerIcon_;
    Ref<TipsTextField> total_;
    std::vector<FlowersLogInfoData> gifts_;
    int rankType_ = 0;
};

/// A page strip, whose pages are made as they come near; only the page of the last reply holds the rows.
class FlowersRecordsPanel final : public FlowersRecordsBase {
public:
    FlowersRecordsPanel();
    ViewScrollHolder* strip() const { return strip_; }

private:
    void addPager() override;
    void place(const gc::GC_FLOWERS_LOGPAGES& page) override;
    void turned(int index);

    Ref<ViewScrollHolder> strip_;
    int pageCount_ = -1;
    bool quiet_ = false;
};

class WebFlowersRecordsPanel final : public FlowersRecordsBase {
public:
    WebFlowersRecordsPanel();
    CommonPageNav* nav() const { return nav_; }

private:
    void addPager() override;
    void place(const gc::GC_FLOWERS_LOGPAGES& page) override;

    Ref<CommonPageNav> nav_;
};
