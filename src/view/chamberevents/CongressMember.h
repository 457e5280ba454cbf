#pragma once

#include <optional>

#include "net/message/data/ChamberEventData.h"
#include "platform/display/Sprite.h"

class ButtonWithTips;
class GameImage;
class NineSlice;
class TextField;

/// A seat of the trade congress: a member, or an empty seat whose button joins or summons.
class CongressMember final : public Sprite {
public:
    void setData(const CommerceMeetingMemberData& member);
    void setEmpty(int joinValue);
    double frameWidth() const { return frameWidth_; }

    Ref<ButtonWithTips> button;
    Ref<TextField> nameTxt, assistMark;
    Ref<NineSlice> markGround;  // under the mark, where it lies on the portrait

private:
    void build() override;
    void showMark(bool shown);

    std::optional<CommerceMeetingMemberData> member_;
    int joinValue_ = 0;
    double frameWidth_ = 0;
    Ref<GameImage> portrait_;
};
