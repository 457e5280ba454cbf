#pragma once

#include "net/message/data/ChamberData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class GameImage;
class TextField;

/// A chamber activity, greyed while the chamber's level is below its need. A press shows what it is; on the phone a
/// swipe that starts on it turns the strip of pages that it lies on.
class ActivityItem final : public Sprite, public ITips, public IComponentTouch {
public:
    void setData(const CommerceActivityInfoData& activity, int chamberLevel);
    void showTips(Event& event) override;
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}
    bool isEventTerminator() const override;

private:
    void build() override;

    Ref<GameImage> icon_;
    Ref<TextField> name_, desc_, need_;
    std::string tips_;
};
