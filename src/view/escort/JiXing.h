#pragma once

#include <optional>

#include "net/message/data/EscortData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class ButtonWithTips;

/// One kind of convoy in the set-up window: its picture, and its call button while the server offers that call. A
/// press tells its reward.
class JiXing final : public Sprite, public ITips {
public:
    struct Look {
        const char *ground, *picture;  // the picture is followed by the kind
        Size size;
        Point pictureAt, callAt;
        int tipsWidth, callTipsWidth;
    };

    JiXing(Look&&, int) = delete;
    JiXing(const Look& look, int kind) : look_(look), kind_(kind) {}

    /// None leaves the tile empty.
    void setData(const std::optional<EscortMessengerInfoData>& type);
    const std::optional<EscortMessengerInfoData>& data() const { return data_; }
    void setSelected(bool selected);
    /// Shows the call button when the offer names this tile's kind and may be taken.
    void zhaoHuanInfo(const std::optional<EscortCallInfoData>& offer);
    ButtonWithTips* callButton() const { return call_; }

    void showTips(Event& event) override;

private:
    void build() override;

    const Look& look_;
    const int kind_;
    std::optional<EscortMessengerInfoData> data_;
    Ref<Sprite> picture_;
    Ref<ButtonWithTips> call_;
};
