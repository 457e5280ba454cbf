#pragma once

#include "net/message/s2c/FlowersGCMessage.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/RowPager.h"
#include "view/friends/FlowerTotal.h"
#include "view/friends/IFlowersRecords.h"

class GameImage;
class RecordsItem;
class TipsTextField;

/// The flowers that the player has received: the total and its top giver, the way to the flower ranking and the
/// gifts, a page at a time from the server. Its close leads back to the friends window.
class FlowersRecordsBase : public BasePanel, public IFlowersRecords {
public:
    struct Look {
        const char *background, *ground;  // the window's picture, the dark ground of its texts
        Rect groundBox;
        FlowerTotal::Look head;
        RowLook rows;
        ServedRowPager::Look pages;  // the phone's strip, the tablet's navigator
        Point pagesAt;
        int textSize;
    };

    void showPanelMsg(const gc::GC_OPEN_FLOWERSLOGPANAL& head) override;

    RowList<RecordsItem>* rows() const { return rows_; }
    TipsTextField* total() const { return total_; }
    /// Empty on the tablet.
    ViewScrollHolder* strip() const { return pages_->strip(); }
    /// Empty on the phone.
    PageNav* nav() const { return pages_->nav(); }

protected:
    explicit FlowersRecordsBase(const Look& look) : BasePanel(PanelType::PANEL_FLOWER_RECORDS, false), look_(look) {}
    explicit FlowersRecordsBase(Look&&) = delete;

private:
    void initPanel() final;
    void setData(const gc::GC_FLOWERS_LOGPAGES& page);

    const Look& look_;
    Ref<RowList<RecordsItem>> rows_;
    Ref<ServedRowPager> pages_;
    Ref<GameImage> flowerIcon_;
    Ref<TipsTextField> total_;
    std::vector<FlowersLogInfoData> gifts_;
    int rankType_ = 0;
};

/// A page strip, whose pages are made as they come near; only the page of the last reply holds the rows, and the strip
/// shows that page.
class FlowersRecordsPanel final : public FlowersRecordsBase {
public:
    FlowersRecordsPanel();
};

class WebFlowersRecordsPanel final : public FlowersRecordsBase {
public:
    WebFlowersRecordsPanel();
};
