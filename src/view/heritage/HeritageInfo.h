#pragma once

#include <array>

#include "net/message/data/SecretaryData.h"
#include "platform/display/Sprite.h"

class GameImage;
class TextField;

/// One side of a heritage: a secretary, her attributes and what she would gain.
class HeritageInfo final : public Sprite {
public:
    enum class Side { From, To };
    struct Gains {
        std::array<int, 3> attributes;  // negotiation, refute, confidence
        int level;
    };

    explicit HeritageInfo(Side side = Side::From);

    /// Shows her without gains. Null empties the pane.
    void setData(const SecretaryData* secretary);
    /// For the secretary who was shown last.
    void setIncreaseNature(const Gains& gains);
    void showChangePrompt(bool visible = false);

private:
    void build() override;
    void showFigures(const std::optional<Gains>& gains);

    Side side_;
    Ref<const SecretaryData> secretary_;
    Ref<Sprite> details_, promptRow_;
    Ref<GameImage> head_;
    Ref<TextField> name_, level_, bases_, additions_, totals_, changePrompt_, emptyPrompt_;
    Ref<TextField> gainColumn_;  // phone only; a tablet writes the gains behind the additions
};
