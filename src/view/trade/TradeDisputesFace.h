/*
 * The base class turns the paged map's requests into trade messages and the replies into pages and
 * windows, while its two final classes supply the map, the navigation and the layout for phone and
 * tablet.
 */
#pragma once

#include "view/common/maps/PagedMapFace.h"

namespace gc {
struct GC_SHOW_SILVERORE_DLG;
struct GC_SHOW_SILVERORE_LIST;
}  // namespace gc

/// The trade map: a page of 16 business centres under the name of its scene, and its pages.
class TradeDisputesFaceBase : public PagedMapFace {
protected:
    explicit TradeDisputesFaceBase(const Look& look) : PagedMapFace(FaceType::FACE_TRADE_MAP, look) {}
    // Refuses a temporary look, which would be gone while the face still referred to it.
    TradeDisputesFaceBase(Look&&) = delete;

private:
    void subscribe() override;
    void ask(int sceneId, int page) override;
    void askLot(int number) override;
    void pageArrived(const gc::GC_SHOW_SILVERORE_LIST& page);
    void centreArrived(const gc::GC_SHOW_SILVERORE_DLG& centre);
};

class TradeDisputesFace final : public TradeDisputesFaceBase {
public:
    // Weak, so it does not keep a closed face alive.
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
