#pragma once

#include <optional>

#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"

class TextField;

struct RollLook {
    int lines = 1;
    int size = 32;
    Color color = 0;
    Align align = Align::Left;
    double width = 0, height = 0;  // of one line
    double gap = 1;
    std::optional<Color> edge = 0;  // a hard edge round each line, or plain ink
};

/// A fixed number of mark-up lines, filled from the top, for the logs that the server writes.
class TextRollComponents : public Sprite {
public:
    /// A tapped link, for the shared player menu.
    struct Link {
        struct Player {
            std::string id, name;
        };
        Point at;                      // where the menu belongs: the finger, a stage point
        std::optional<Player> player;  // absent for a link of another kind, which opens nothing
    };
    static Signal<const Link&>& linkTapped();

    explicit TextRollComponents(const RollLook& look);

    /// Lines beyond the end of the list keep what they show.
    void StartShowInfo(const std::vector<std::string>& markupLines);

private:
    void build() override;

    RollLook look_;
    std::vector<Ref<TextField>> lines_;
};
