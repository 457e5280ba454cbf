#pragma once

#include <string_view>

#include "platform/Ref.h"

class Node;
class PopRightLeftEffect;
class Sprite;

/// The hints of the core guide; a higher one takes precedence.
namespace GuideType {
inline constexpr int GUIDE_TAN_PAN = 1;  // start a negotiation
inline constexpr int GUIDE_TAKE_GOLD = 2;
inline constexpr int GUIDE_SUBCOMPANY_UPGRADE = 3;
}  // namespace GuideType

/// The one bubble that points a new company at its next basic action on the tablet.
class WebCoredGuideManager final : public Object {
public:
    static WebCoredGuideManager* getInstance() { return singleton<WebCoredGuideManager>(); }

    /// Offers the bubble for a `GuideType`, or releases it. A release raises `CORED_GUIDE_CHANGE` with the next lower
    /// kind, whose owner then offers or releases in turn.
    void showCoredGuidePanel(int kind, bool offer, Sprite* container = nullptr, std::string_view text = {},
                             double x = 0, double y = 0);
    /// The kind that holds the bubble; 0 is none.
    int index() const { return index_; }

    /// How far down the text stands. Ignored after a refused offer.
    void setYPos(int y);
    void setImage(Node* picture);
    void setMsg(std::string_view text);

    void hideCoredGuide();
    void hideCoredGuideTemporary() { setHidden(true); }
    void showCoredGuideTemporary() { setHidden(false); }

private:
    void makeBubble();
    void release(int kind);
    void setHidden(bool hidden);

    Ref<PopRightLeftEffect> bubble_;
    int index_ = 0, textY_ = 0;
    bool refused_ = false, hidden_ = false;
};
