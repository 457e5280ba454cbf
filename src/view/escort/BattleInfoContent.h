#pragma once

#include <string>
#include <vector>

#include "components/DeviceLook.h"
#include "platform/display/Sprite.h"
#include "utils/TextStyle.h"

class TextField;

/// The log box of the lane: the last two lines of what the server last sent.
class BattleInfoContent final : public Sprite {
public:
    struct Look {
        const char* ground;
        Size size;
        Rect text, clip;
        TextStyle::TextSize textSize;
    };

    void addLog(const std::vector<std::string>& lines);

private:
    static const Look& look();
    void build() override;

    std::vector<std::string> infoList_;
    Ref<TextField> text_;
};
