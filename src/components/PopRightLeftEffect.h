#pragma once

#include "components/PopUpDownEffect.h"

class TextField;

/// A hint bubble that sways sideways. Without a handler it lets touches through to what it points at.
class PopRightLeftEffect : public PopUpDownEffect {
public:
    explicit PopRightLeftEffect(Callback<void(Event&)> onTap = {});

    void setMsg(std::string_view text);
    /// How far below the top of the picture the message stands.
    void setYPos(double y);
    /// The picture that moves from now on; the earlier one stays where it is.
    void setImage(Node* picture);
    /// Ends it for good.
    void dispose();

private:
    void build() override;
    void moveTo(Point place) override;

    Ref<TextField> message_;
    Point messageOffset_{6, 5};
};
