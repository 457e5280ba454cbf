#pragma once

#include "net/message/s2c/FlowersGCMessage.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/friends/FlowerTotal.h"
#include "view/friends/IFlowersPanel.h"

class FlowerItem;
class GameImage;
class NineSlice;
class RecordsItem;
class TextField;
class TipsTextField;

/// Gives flowers to another player: the receiver, the receiver's total and top giver, the way to the flower ranking
/// and up to three bunches on offer. The tablet also lists recent gifts.
class FlowersPanelBase : public BasePanel, public IFlowersPanel {
public:
    static constexpr int mostBunches = 3;

    struct Look {
        const char *background, *ground;  // the window's picture, the dark ground of its texts
        Rect groundBox;
        const char* portraitFrame;
        Point portrait;  // its frame stands 4 round it
        double portraitSize;
        Rect name;
        FlowerTotal::Look head;
        RowLook bunches;
        Point bunchesPlace;
        std::optional<RowLook> records;  // the tablet's
        Point recordsPlace;
        int textSize;
        bool opensForGifts = false;  // the recent gifts open the window, which lists them
    };

    void setData(const gc::GC_OPEN_FLOWERSPNAL& receiver) override;
    void showFlowerType(const std::vector<SendFlowersInfoData>& bunches) override;
    void showRecords(const std::vector<FlowersLogInfoData>& gifts) override;
    bool opensForGifts() const override { return look_.opensForGifts; }
    /// The recent gifts to the receiver, which only the "ipad" window lists (`Look::opensForGifts`): it opens for them,
    /// and the other trees leave them.
    static void openWithGifts(const std::vector<FlowersLogInfoData>& gifts);

    RowList<FlowerItem>* bunches() const { return bunches_; }
    RowList<RecordsItem>* records() const { return records_; }
    TipsTextField* total() const { return total_; }
    GameImage* portrait() const { return portrait_; }
    NineSlice* portraitFrame() const { return portraitFrame_; }
    TextField* receiverName() const { return name_; }

protected:
    explicit FlowersPanelBase(const Look& look) : BasePanel(PanelType::PANEL_SEND_FLOWER, false), look_(look) {}
    explicit FlowersPanelBase(Look&&) = delete;

private:
    void initPanel() final;
    void refreshFlowerNum(const gc::GC_FLOWERSPNAL_UPDATE& update);
    void showTotal(int total, int topCount, const std::string& topName);

    const Look& look_;
    Ref<NineSlice> portraitFrame_;
    Ref<GameImage> portrait_, flowerIcon_;
    Ref<TextField> name_;
    Ref<TipsTextField> total_;
    Ref<RowList<FlowerItem>> bunches_;
    Ref<RowList<RecordsItem>> records_;
    std::vector<SendFlowersInfoData> shownBunches_;
    std::vector<FlowersLogInfoData> shownGifts_;
    int rankType_ = 0;
};

class FlowersPanel final : public FlowersPanelBase {
public:
    FlowersPanel();
};

class WebFlowersPanel final : public FlowersPanelBase {
public:
    WebFlowersPanel();
};
