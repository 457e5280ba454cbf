#pragma once

#include <string>

#include "platform/Timer.h"
#include "platform/display/Sprite.h"

class TextField;

/// The secretary's speech bubble of the dice games: it fades in with a line and out again three seconds later.
class TalkPop final : public Sprite {
public:
    struct Look {
        const char* bubble;
        Rect box;  // of the bubble; the text lies inside it
        int textSize;
        bool markup;       // the line is mark-up, else plain text
        bool greetsEmpty;  // an empty line greets, else it shows nothing
    };
    /// The bubble of the dice games on each tree: a plain line, and an empty one greets.
    static constexpr Look phoneLook{
        .bubble = "treasureTalkPop", .box = {0, 0, 300, 110}, .textSize = 22, .markup = false, .greetsEmpty = true};
    static constexpr Look webLook{
        .bubble = "webTreasureTalkPop", .box = {0, 0, 170, 64}, .textSize = 12, .markup = false, .greetsEmpty = true};

    explicit TalkPop(const Look& look) : look_(look) {}
    TalkPop(Look&&) = delete;

    void showMsgInfo(const std::string& line = {});
    TextField* text() const { return text_; }

private:
    void build() override;
    void fadeOut();

    const Look& look_;
    Ref<TextField> text_;
    Timer timer_{3000, 1};
};
