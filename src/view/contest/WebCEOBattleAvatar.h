#pragma once

#include <optional>

#include "shell/touch/TouchContracts.h"
#include "view/contest/INode.h"

class Bitmap;
class CEOBattleName;
class GameImage;

/// The tablet's avatar of a finalist, whose tap lists the games of its half's semi-final, or of the champion, whose
/// press asks for the champion's tooltip.
class WebCEOBattleAvatar final : public Sprite, public INode, public IComponentTouch, public ITips {
public:
    explicit WebCEOBattleAvatar(bool isOnlyHead = false) : isOnlyHead_(isOnlyHead) {}

    void setData(const NodeRecord* record) override;
    void setIdx(Pair pair) override { pair_ = pair; }
    Pair getIdx() const override { return pair_; }
    CEOBattleName* getName() const { return name_; }
    CEOBattleName* getPrice() const { return price_; }

    void tapItem(Event& event) override;
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void showTips(Event& event) override;

private:
    void build() override;

    const bool isOnlyHead_;
    Ref<Bitmap> background_;
    Ref<GameImage> head_;
    Ref<CEOBattleName> name_, price_;
    Pair pair_{};
    std::optional<CeoWarStage2UserInfoData> record_;
};
