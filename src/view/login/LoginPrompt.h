#pragma once

#include "platform/display/Sprite.h"

/// A small box in the middle of the stage: a text over a row of picture buttons.
class LoginPrompt : public Sprite {
public:
    struct Wording {
        int size;
        double width;
        bool centred;
    };

protected:
    struct Choice {
        const char* skin;
        Callback<> click;
    };

    void addBox(const std::string& text, const Wording& wording, const std::vector<Choice>& choices);
};
