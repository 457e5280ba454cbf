#pragma once

#include "view/common/frame/BaseFace.h"

class Bitmap;
class TextField;
class ZoneMapBase;
class ZonePageNav;
namespace gc {
struct GC_SHOW_SILVERORE_DLG;
struct GC_SHOW_SILVERORE_LIST;
}  // namespace gc

/// The trade map: a page of 16 business centres under the name of its scene, and its pages. Each show asks for the
/// page that the server chooses, unless that page's data brought the face up; the answers come by the bus, also while
/// another face is shown.
class TradeDisputesFaceBase : public BaseFace {
public:
    struct Look {
        const char* titlePlate;
        int titleSize;
        double bottomGap;
    };

    ZoneMapBase* map() const { return map_; }
    ZonePageNav* pageNav() const { return pageNav_; }
    TextField* titleText() const { return title_; }
    int sceneId() const { return sceneId_; }
    int page() const { return page_; }

protected:
    explicit TradeDisputesFaceBase(const Look& look) : BaseFace(FaceType::FACE_TRADE_MAP), look_(look) {}
    TradeDisputesFaceBase(Look&&) = delete;
    void initFace() override;
    void afterShow() override;

    virtual Ref<ZoneMapBase> makeMap() = 0;
    virtual Ref<ZonePageNav> makePageNav() = 0;
    virtual void layOut() = 0;
    /// Asks for another page of the scene shown.
    void turnTo(int page);

    const Look& look_;
    Ref<Bitmap> titlePlate_;
    Ref<TextField> title_;
    Ref<ZonePageNav> pageNav_;

private:
    void pageArrived(const gc::GC_SHOW_SILVERORE_LIST& page);
    void centreArrived(const gc::GC_SHOW_SILVERORE_DLG& centre);
    void goBack();

    Ref<ZoneMapBase> map_;
    int sceneId_ = 0, page_ = 0, pageCount_ = 1;
    bool waiting_ = false;  // the page's data brought the face up, so its show asks nothing
};

class TradeDisputesFace final : public TradeDisputesFaceBase {
public:
    static inline Weak<TradeDisputesFace> ins;
    TradeDisputesFace();

private:
    Ref<ZoneMapBase> makeMap() override;
    Ref<ZonePageNav> makePageNav() override;
    void layOut() override;
};

class WebTradeDisputesFace final : public TradeDisputesFaceBase {
public:
    WebTradeDisputesFace();

private:
    Ref<ZoneMapBase> makeMap() override;
    Ref<ZonePageNav> makePageNav() override;
    void layOut() override;
};
