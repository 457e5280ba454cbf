#pragma once

#include "shell/events/CompanyEvents.h"
#include "view/common/frame/BaseFace.h"

class FlyUpEffect;
class IGameSceneUI;
class SubcompanyMapBase;

/// The home face: the city under the HUD. While it is hidden, company events only mark the city as stale.
class SubCompanyMapFaceBase : public BaseFace {
public:
    /// For another role or a new connection: the city's traffic stops, and the city is stale.
    void clear() override;

protected:
    void willDispose() override;
    SubCompanyMapFaceBase() : BaseFace(FaceType::FACE_SubCompanyMap) {}
    void initFace() override;
    void afterShow() override;

    /// Placed and scaled for the screen.
    virtual Ref<SubcompanyMapBase> makeMap() = 0;
    /// Where the coin lands.
    virtual Point goldCounter() const = 0;
    virtual void oneKeyUnlocked();

    Ref<SubcompanyMapBase> map_;  // made at the first show

private:
    template <class... Payload, class Reaction>
    void whileShown(BusEvent<Payload...> event, Reaction react);
    void subscribe();
    void takeChatBox();
    void playMusic();
    void changeMoney(int gold);

    Ref<IGameSceneUI> mainUI_;  // "web" has none
    Ref<FlyUpEffect> flyUpEffect_;
    std::optional<Point> coinStart_;  // set from a collection's tap until the gold changes
    int gold_ = 0;
    bool dirty_ = true, first_ = true;
};

class SubCompanyMapFace final : public SubCompanyMapFaceBase {
private:
    Ref<SubcompanyMapBase> makeMap() override;
    Point goldCounter() const override;
};

class WebSubCompanyMapFace final : public SubCompanyMapFaceBase {
private:
    void initFace() override;
    Ref<SubcompanyMapBase> makeMap() override;
    Point goldCounter() const override { return {130, 40}; }
    void oneKeyUnlocked() override;
    void closePanel();
};
