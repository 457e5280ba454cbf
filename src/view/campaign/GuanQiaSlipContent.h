#pragma once

#include "components/GameImage.h"
#include "net/message/data/MissionEnemyData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class TextField;
class ViewScrollHolder;

/// The icon of a possible drop. A press asks the server for the item's tooltip; a swipe that starts on it turns the
/// page that it lies on.
class ItemImg final : public GameImage, public ITips, public IComponentTouch {
public:
    ItemImg() : GameImage(GameImageType::GAME_COMMON, true) { setTouchable(true); }

    void setItem(const DropItemInfo& drop);
    void clearItem();
    int templateId() const { return templateId_; }
    void showTips(Event& event) override;
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}
    bool isEventTerminator() const override { return false; }

private:
    int templateId_ = 0;
    std::string props_;
};

/// One drop: its frame, its icon and its name in the colour of its quality.
class HonorItem final : public Sprite {
public:
    /// The name is no wider than `nameWidth`, centred under the frame, so that it keeps clear of the next drop's.
    HonorItem(const char* frame, int textSize, double nameWidth);

    void setData(const DropItemInfo& drop);
    void clearData();
    ItemImg* icon() const { return icon_; }
    TextField* name() const { return name_; }

private:
    void build() override;

    const char* frame_;
    int textSize_;
    double nameWidth_;
    Ref<ItemImg> icon_;
    Ref<TextField> name_;
};

/// A row of drops.
class ListItem final : public Sprite {
public:
    std::vector<Ref<HonorItem>> cells;
};

/// The details of the stage where the runner stands, which slide in at the bottom right of a map face: what it is
/// about, the practice it gives, and its drops on swiped pages. The faces never take it away again.
class GuanQiaSlipContentBase : public Sprite {
public:
    struct Look {
        const char *background, *cellFrame;
        int perPage, textSize;
        double cellSpacing, pageWidth, slipWidth;
        Size window;
    };

    void show();
    void hide();
    bool onShow() const { return onShow_; }
    void setData(const MissionEnemyInfoData& stage, const std::vector<DropItemInfo>& drops);

    TextField* description() const { return description_; }
    TextField* practice() const { return practiceValue_; }
    ViewScrollHolder* pages() const { return pager_; }
    /// The pages made so far; those beyond the stage's count are kept but not shown.
    const std::vector<Ref<ListItem>>& madePages() const { return pages_; }

protected:
    GuanQiaSlipContentBase(Look&&, Sprite*) = delete;
    GuanQiaSlipContentBase(const Look& look, Sprite* container) : look_(look), container_(container) {}
    void build() override;
    /// Where it stands once in, at the right edge.
    virtual double rightEdge() const = 0;

private:
    Ref<Node> page(int index);
    void fill(ListItem& page, int index);

    const Look& look_;
    Weak<Sprite> container_;
    bool onShow_ = false;
    Ref<Bitmap> background_, practiceIcon_;
    Ref<TextField> description_, practiceValue_;
    Ref<ViewScrollHolder> pager_;
    std::vector<Ref<ListItem>> pages_;
    std::vector<DropItemInfo> drops_;
};

class GuanQiaSlipContent final : public GuanQiaSlipContentBase {
public:
    explicit GuanQiaSlipContent(Sprite* container);

private:
    double rightEdge() const override;
};

class WebGuanQiaSlipContent final : public GuanQiaSlipContentBase {
public:
    explicit WebGuanQiaSlipContent(Sprite* container);

    void resetViewScrollHolderWebPageNavPosition(double x, double y);

private:
    void build() override;
    double rightEdge() const override;
};
