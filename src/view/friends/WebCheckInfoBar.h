#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "view/friends/VisitedSecretary.h"

class GameImage;
class TextField;

/// A secretary in the inspection window's list: head, name and level in the quality's colour, and the skill.
class WebCheckInfoBar final : public Sprite, public IComponentTouch {
public:
    struct Look {
        const char* background;
        Point head;
        Rect name, level, skill, desc;  // a level box without width puts the level after the name
        int textSize;
    };
    static const Look& look();

    explicit WebCheckInfoBar(Callback<void(WebCheckInfoBar&)> tapped) : tapped_(std::move(tapped)) {}

    void setData(const VisitedSecretary& secretary, bool selected);

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override { tapped_(*this); }

    int index = 0;  // in the list

private:
    void build() override;

    const Callback<void(WebCheckInfoBar&)> tapped_;
    Ref<Sprite> ground_;
    Ref<GameImage> head_;
    Ref<TextField> name_, level_, skill_, desc_;
};
